/*
 * Places, shows or hides the joystick's base to suit the current mode, then passes the pointer
 * event or input on to Joystick. The mode is read afresh on each event, so SetMode takes effect
 * without any other wiring.
 */
#include "game/hud/joystick/VariableJoystick.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "game/hud/joystick/DynamicJoystick.h"

namespace game {

// The sign is dropped to keep the threshold at or above zero: -0.5 is stored as 0.5.
void VariableJoystick::SetMoveThreshold(float value) { moveThreshold = std::abs(value); }

void VariableJoystick::SetMode(JoystickType type) {
    joystickType = type;
    if (type == JoystickType::Fixed) {
        if (background) background->SetAnchoredPosition(fixedPosition);
        ShowBackground(true);
    } else {
        ShowBackground(false);
    }
}

void VariableJoystick::OnStart() {
    Joystick::OnStart();
    // Has to be read before SetMode, which in Fixed mode writes fixedPosition back to the base and
    // would otherwise send it to (0, 0).
    if (background) fixedPosition = background->AnchoredPosition();
    SetMode(joystickType);
}

void VariableJoystick::OnPointerDown(glm::vec2 screenPosition) {
    if (joystickType != JoystickType::Fixed) {
        // The base moves under the finger before Joystick handles the press, so that handling
        // starts with the base already in place.
        if (background) background->SetAnchoredPosition(ScreenPointToAnchoredPosition(screenPosition));
        ShowBackground(true);
    }
    Joystick::OnPointerDown(screenPosition);
}

void VariableJoystick::OnPointerUp(glm::vec2 screenPosition) {
    if (joystickType != JoystickType::Fixed) ShowBackground(false);
    Joystick::OnPointerUp(screenPosition);
}

void VariableJoystick::HandleInput(float magnitude, glm::vec2 normalised, glm::vec2 radius, const engine::Camera* cam) {
    if (joystickType == JoystickType::Dynamic && background)
        TrailBackground(*background, magnitude, normalised, radius, moveThreshold);
    Joystick::HandleInput(magnitude, normalised, radius, cam);
}

}  // namespace game
