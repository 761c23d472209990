/*
 * Shows the base under the finger for the length of a press and reports the first press after
 * start as the beginning of movement.
 */
#include "game/hud/joystick/FloatingJoystick.h"

#include "engine/ui/RectTransform.h"
#include "game/core/HoleGameplayEvents.h"

namespace game {

void FloatingJoystick::OnStart() {
    Joystick::OnStart();
    ShowBackground(false);
    hasStartedMoving = false;
}

void FloatingJoystick::OnPointerDown(glm::vec2 screenPosition) {
    // The base is placed before the press is handled, because the inherited handler measures the
    // input from the base's position.
    if (background) background->SetAnchoredPosition(ScreenPointToAnchoredPosition(screenPosition));
    ShowBackground(true);
    Joystick::OnPointerDown(screenPosition);
    if (hasStartedMoving) return;
    hasStartedMoving = true;
    HoleGameplayEvents::StartedMovingEvent();
}

void FloatingJoystick::OnPointerUp(glm::vec2 screenPosition) {
    ShowBackground(false);
    Joystick::OnPointerUp(screenPosition);
}

}  // namespace game
