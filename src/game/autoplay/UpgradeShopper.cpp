#include "game/autoplay/UpgradeShopper.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/UpgradesUIBase.h"

namespace game {
namespace {

glm::vec2 ScreenCentre(const UpgradesUIBase& button) {
    const auto* rect = button.GetGameObject().GetComponent<engine::RectTransform>();
    const auto* canvas = button.GetGameObject().GetComponentInParent<engine::Canvas>();
    if (!rect) return glm::vec2(button.GetTransform().Position());
    const glm::vec3 world = button.GetTransform().TransformPoint(glm::vec3(rect->Rect().Center(), 0.0f));
    return glm::vec2(engine::WorldToScreenPoint(canvas ? canvas->EventCamera() : nullptr, world));
}

}  // namespace

bool UpgradeShopper::Shop(engine::World& world, float seconds) {
    if (done) return false;
    auto* input = world.GetSystem<engine::Input>();
    if (!input) {
        done = true;
        return false;
    }
    waitSeconds -= seconds;
    if (waitSeconds > 0.0f) return true;
    if (pressing) {
        input->QueueRelease(pressPoint);
        pressing = false;
        waitSeconds = LookSeconds;
        return true;
    }

    const UpgradesUIBase* cheapest = nullptr;
    for (const UpgradesUIBase* button : world.FindObjectsOfType<UpgradesUIBase>()) {
        const engine::Button* press = button->UpgradeButton();
        if (!(button->ShowsCanPay() || button->ShowsFree()) || !press || !press->interactable) continue;
        if (std::find(tapped.begin(), tapped.end(), button->GetGameObject().Id()) != tapped.end()) continue;
        if (!cheapest || button->ShownPrice() < cheapest->ShownPrice()) cheapest = button;
    }
    if (!cheapest) {
        done = true;
        return false;
    }
    tapped.push_back(cheapest->GetGameObject().Id());
    pressPoint = ScreenCentre(*cheapest);
    input->QueuePress(pressPoint);
    pressing = true;
    waitSeconds = TapSeconds;
    return true;
}

}  // namespace game
