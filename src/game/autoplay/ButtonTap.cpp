/*
 * Turns one upgrade button into a timed press and release at its centre on the screen. A single
 * countdown serves the look before the tap, the hold and the pause after it.
 */
#include "game/autoplay/ButtonTap.h"

#include "engine/platform/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/upgrades/UpgradesUIBase.h"

namespace game {

glm::vec2 ButtonTap::ScreenCentre(const UpgradesUIBase& button) {
    const auto* rect = button.GetGameObject().GetComponent<engine::RectTransform>();
    const auto* canvas = button.GetGameObject().GetComponentInParent<engine::Canvas>();
    if (!rect) return glm::vec2(button.GetTransform().Position());
    const glm::vec3 world = button.GetTransform().TransformPoint(glm::vec3(rect->Rect().Center(), 0.0f));
    return glm::vec2(engine::WorldToScreenPoint(canvas ? canvas->EventCamera() : nullptr, world));
}

bool ButtonTap::Busy(engine::Input& input, float seconds) {
    waitSeconds -= seconds;
    if (waitSeconds > 0.0f) return true;
    if (!pressing) return false;
    // The release goes to the point kept from the press, even if the button has moved meanwhile.
    // The pause then starts, and Busy stays true until it too has run out.
    input.QueueRelease(pressPoint);
    pressing = false;
    waitSeconds = lookSeconds;
    return true;
}

void ButtonTap::Tap(engine::Input& input, const UpgradesUIBase& button) {
    pressPoint = ScreenCentre(button);
    input.QueuePress(pressPoint);
    pressing = true;
    waitSeconds = holdSeconds;
}

}  // namespace game
