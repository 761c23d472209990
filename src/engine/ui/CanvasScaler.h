#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

// Maps the reference resolution onto the window: lays the UI out in reference units and gives the canvas the
// factor from reference units to screen pixels. Sits on the canvas object. The blend works on logarithms, so a
// window twice as wide and half as tall as the reference gets a factor of 1 at the halfway blend. Expand
// instead takes the smaller of the two ratios, so the whole reference rectangle always fits on screen and the
// spare length of the other side is added to the layout: a taller phone gets more height, never a narrower row.
enum class ScaleMode { MatchWidthOrHeight, Expand };

class CanvasScaler : public Component {
public:
    glm::vec2 referenceResolution{1080.0f, 1920.0f};  // reference units: the portrait phone layout
    ScaleMode mode = ScaleMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.5f;                   // MatchWidthOrHeight: 0 = follow the width, 1 = the height

    // Reference units to pixels for the given screen size (the current Screen size when called without one).
    float ScaleFactor() const;
    float ScaleFactorFor(int screenWidth, int screenHeight) const;
};

}  // namespace engine
