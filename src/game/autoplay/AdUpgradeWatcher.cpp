#include "game/autoplay/AdUpgradeWatcher.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/hud/upgrades/UpgradesUIBase.h"

namespace game {

bool AdUpgradeWatcher::Watch(engine::World& world, float seconds) {
    if (done) return false;
    auto* input = world.GetSystem<engine::Input>();
    auto* ui = world.GetSystem<engine::UiSystem>();
    if (!input || !ui) {
        done = true;
        return false;
    }
    // The ad's own countdown runs on while the game stands still; the player simply waits.
    if (ui->ModalActive()) return true;
    if (tap.Busy(*input, seconds)) return true;

    const UpgradesUIBase* offer = nullptr;
    bool adOnItsWay = false;
    for (const UpgradesUIBase* button : world.FindObjectsOfType<UpgradesUIBase>()) {
        const engine::Button* press = button->UpgradeButton();
        if (button->ShowsCanPay() || button->ShowsFree() || !press) continue;
        if (std::find(tapped.begin(), tapped.end(), button->GetGameObject().Id()) != tapped.end()) continue;
        adOnItsWay = adOnItsWay || !press->interactable;
        if (press->interactable && (!offer || button->ShownPrice() > offer->ShownPrice())) offer = button;
    }
    patienceSeconds -= seconds;
    if (!offer) {
        done = !adOnItsWay || patienceSeconds <= 0.0f;
        return !done;
    }
    tapped.push_back(offer->GetGameObject().Id());
    // A share of 1 draws nothing, so a run that takes every ad keeps the seeded draws it always had.
    if (adShare < 1.0f && world.GetRandom().Range(0.0f, 1.0f) >= adShare) return true;
    tap.Tap(*input, *offer);
    return true;
}

}  // namespace game
