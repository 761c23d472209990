#pragma once

#include "game/hud/Joystick.h"

namespace game {

// Like FloatingJoystick, and the base trails the finger once it is dragged beyond moveThreshold (normalised
// input length). The first press in the scene raises HoleGameplayEvents.StartedMoving, once.
class DynamicJoystick : public Joystick {
public:
    float MoveThreshold() const { return moveThreshold; }
    void SetMoveThreshold(float value);

    void OnPointerDown(glm::vec2 screenPosition) override;
    void OnPointerUp(glm::vec2 screenPosition) override;

protected:
    void OnStart() override;
    void HandleInput(float magnitude, glm::vec2 normalised, glm::vec2 radius, const engine::Camera* cam) override;

private:
    float moveThreshold = 1.0f;  // normalised input length beyond which the base follows, >= 0
    bool hasStartedMoving = false;
};

// Moves the base by the part of the drag beyond the threshold, so the finger stays at the threshold's distance.
void TrailBackground(engine::RectTransform& background, float magnitude, glm::vec2 normalised, glm::vec2 radius,
                     float moveThreshold);

}  // namespace game
