#pragma once

#include <glm/vec4.hpp>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

// The look of an on/off switch: a rounded track that is coloured when on and grey when off, and a round knob
// that sits at the track's right end when on and at its left end when off.
class ToggleSwitch : public engine::Component {
public:
    engine::Image* track = nullptr;
    engine::RectTransform* knob = nullptr;
    float knobTravel = 0.0f;  // reference units from the track's centre to either resting place of the knob
    glm::vec4 onColor{1.0f};
    glm::vec4 offColor{0.5f, 0.5f, 0.5f, 1.0f};

    void SetOn(bool on);
    bool IsOn() const { return isOn; }

private:
    bool isOn = false;
};

}  // namespace game
