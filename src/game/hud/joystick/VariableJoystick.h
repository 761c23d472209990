#pragma once

#include "game/hud/joystick/Joystick.h"

namespace game {

// Switches between the fixed, floating and dynamic behaviours at run time (SetMode). It never raises
// HoleGameplayEvents.StartedMoving, so a scene steered by it must start the level some other way.
class VariableJoystick : public Joystick {
public:
    float MoveThreshold() const { return moveThreshold; }
    void SetMoveThreshold(float value);
    JoystickType Type() const { return joystickType; }
    // Fixed: the base returns to its home position and shows; Floating and Dynamic: the base hides.
    void SetMode(JoystickType type);

    void OnPointerDown(glm::vec2 screenPosition) override;
    void OnPointerUp(glm::vec2 screenPosition) override;

protected:
    void OnStart() override;
    void HandleInput(float magnitude, glm::vec2 normalised, glm::vec2 radius, const engine::Camera* cam) override;

private:
    float moveThreshold = 1.0f;  // normalised input length beyond which the base follows (Dynamic), >= 0
    JoystickType joystickType = JoystickType::Fixed;
    glm::vec2 fixedPosition{0.0f};  // the base's home anchored position, taken on start
};

}  // namespace game
