#pragma once

#include "game/hud/joystick/FloatingJoystick.h"

namespace game {

// Presses and releases exactly as FloatingJoystick (so it derives from it), and the base trails the finger
// once it is dragged beyond moveThreshold (normalised input length).
class DynamicJoystick : public FloatingJoystick {
public:
    float MoveThreshold() const { return moveThreshold; }
    void SetMoveThreshold(float value);

protected:
    void OnStart() override;
    void HandleInput(float magnitude, glm::vec2 normalised, glm::vec2 radius, const engine::Camera* cam) override;

private:
    float moveThreshold = 1.0f;  // normalised input length beyond which the base follows, >= 0
};

// Moves the base by the part of the drag beyond the threshold, so the finger stays at the threshold's distance.
void TrailBackground(engine::RectTransform& background, float magnitude, glm::vec2 normalised, glm::vec2 radius,
                     float moveThreshold);

}  // namespace game
