#pragma once

#include "game/hud/joystick/Joystick.h"

namespace game {

// The base appears under the finger on each press and hides on release. The first press in the scene raises
// HoleGameplayEvents.StartedMoving, once (a revive does not raise it again).
class FloatingJoystick : public Joystick {
public:
    void OnPointerDown(glm::vec2 screenPosition) override;
    void OnPointerUp(glm::vec2 screenPosition) override;

protected:
    void OnStart() override;

private:
    bool hasStartedMoving = false;
};

}  // namespace game
