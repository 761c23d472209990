#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// A label in the game font (UTF-8, "\n" breaks lines, long lines wrap at spaces to the rectangle's width).
// Draw order: shadow, outline, then the letters, each pass for the whole label so outlines never cover a
// neighbouring letter. Not a pointer target unless asked: labels usually sit on buttons.
class Text : public Graphic {
public:
    Text();

    std::string text;
    float fontSize = 48.0f;  // reference units per em
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
    bool wrap = true;
    // When set, a one-line label is aligned as though it were at least as wide as this text: "Loading" with
    // reservedWidthOf "Loading..." stays where it is while its dots come and go, centred as a whole.
    std::string reservedWidthOf;
    float lineSpacing = 1.0f;  // multiple of the font's line height
    bool outline = false;
    glm::vec4 outlineColor{0.20f, 0.15f, 0.28f, 1.0f};
    bool shadow = false;
    glm::vec4 shadowColor{0.10f, 0.05f, 0.15f, 0.45f};
    glm::vec2 shadowOffset{0.0f, -0.07f};  // em; drops below and keeps the outline's thickness when outlined

    void PopulateMesh(UiMesh& mesh, const UiMeshContext& context) const override;
};

}  // namespace engine
