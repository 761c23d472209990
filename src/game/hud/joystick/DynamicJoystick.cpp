/*
 * Adds a trailing base to the floating joystick: each drag first shifts the base by the excess
 * over the threshold, then takes the normal dead zone and clamping.
 */
#include "game/hud/joystick/DynamicJoystick.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace game {

void TrailBackground(engine::RectTransform& background, float magnitude, glm::vec2 normalised, glm::vec2 radius,
                     float moveThreshold) {
    if (magnitude <= moveThreshold) return;
    // With a radius of 100, a threshold of 1 and a magnitude of 1.5, the base moves 50 units
    // towards the finger.
    background.SetAnchoredPosition(background.AnchoredPosition() + normalised * (magnitude - moveThreshold) * radius);
}

void DynamicJoystick::SetMoveThreshold(float value) { moveThreshold = std::abs(value); }

void DynamicJoystick::OnStart() {
    moveThreshold = std::abs(moveThreshold);
    FloatingJoystick::OnStart();
}

void DynamicJoystick::HandleInput(float magnitude, glm::vec2 normalised, glm::vec2 radius, const engine::Camera* cam) {
    if (background) TrailBackground(*background, magnitude, normalised, radius, moveThreshold);
    Joystick::HandleInput(magnitude, normalised, radius, cam);
}

}  // namespace game
