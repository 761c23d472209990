/*
 * Each call either lets the running tap go on or scans the buttons afresh and taps the cheapest
 * one that qualifies.
 */
#include "game/autoplay/UpgradeShopper.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/hud/upgrades/UpgradesUIBase.h"

namespace game {

bool UpgradeShopper::Shop(engine::World& world, float seconds) {
    if (done) return false;
    auto* input = world.GetSystem<engine::Input>();
    if (!input) {
        done = true;
        return false;
    }
    if (tap.Busy(*input, seconds)) return true;

    const UpgradesUIBase* cheapest = nullptr;
    for (const UpgradesUIBase* button : world.FindObjectsOfType<UpgradesUIBase>()) {
        const engine::Button* press = button->UpgradeButton();
        if (!(button->ShowsCanPay() || button->ShowsFree()) || !press || !press->interactable) continue;
        if (std::find(tapped.begin(), tapped.end(), button->GetGameObject().Id()) != tapped.end()) continue;
        if (!cheapest || button->ShownPrice() < cheapest->ShownPrice()) cheapest = button;
    }
    // Finding nothing ends the visit for good: done stays set, so coins earned later do not reopen
    // it.
    if (!cheapest) {
        done = true;
        return false;
    }
    // Noted at the press, so a tap that buys nothing is not repeated either.
    tapped.push_back(cheapest->GetGameObject().Id());
    tap.Tap(*input, *cheapest);
    return true;
}

}  // namespace game
