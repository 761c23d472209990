#include "game/hud/tutorials/SecondTutorial.h"

#include "engine/scene/GameObject.h"
#include "game/core/HoleBackendEvents.h"
#include "game/core/HoleUIEvents.h"
#include "game/hole/UpgradesBase.h"
#include "game/hud/upgrades/UpgradesUIBase.h"

namespace game {

void SecondTutorial::OnCreate() {
    SetTutorialInactive();
}

void SecondTutorial::OnEnable() {
    subscriptions.Add(HoleBackendEvents::OnSecondTutorial, this, &SecondTutorial::StartTutorial);
    subscriptions.Add(HoleUIEvents::OnTimerUpgrade, this, &SecondTutorial::ContinueTutorial);
    subscriptions.Add(HoleUIEvents::OnSizeUpgrade, this, &SecondTutorial::ContinueTutorial);
    subscriptions.Add(HoleUIEvents::OnSpeedUpgrade, this, &SecondTutorial::ContinueTutorial);
}

void SecondTutorial::StartTutorial() {
    // Without buttons, or with a hand missing for one, the walk-through could never reach its end and every
    // upgrade would stay free: end it at once instead.
    if (upgrades.empty() || hands.size() != upgrades.size()) {
        SetTutorialInactive();
        HoleBackendEvents::SecondTutorialEndEvent();
        return;
    }
    currentIndex = NextToTake(0);
    if (currentIndex == static_cast<int>(upgrades.size())) {
        SetTutorialInactive();
        HoleBackendEvents::SecondTutorialEndEvent();
        return;
    }
    tutorialActive = true;
    if (darkBackground) darkBackground->SetActive(true);
    SetUpgradeSibling(currentIndex);
}

// A kind at the upgrade cap has nothing left to take: its press does nothing, so waiting on it would hold the
// dark layer over the joystick for good. It counts as done.
int SecondTutorial::NextToTake(int from) const {
    int index = from;
    while (index < static_cast<int>(upgrades.size())) {
        const engine::GameObject* button = upgrades[static_cast<size_t>(index)];
        const UpgradesUIBase* ui = button ? button->GetComponent<UpgradesUIBase>() : nullptr;
        if (!ui || !ui->Upgrade() || !ui->Upgrade()->AtCap()) break;
        ++index;
    }
    return index;
}

void SecondTutorial::SetUpgradeSibling(int index) {
    const auto at = static_cast<size_t>(index);
    if (darkBackground) darkBackground->GetTransform().SetAsLastSibling();
    if (upgrades[at]) upgrades[at]->GetTransform().SetAsLastSibling();
    if (hands[at]) {
        hands[at]->SetActive(true);
        hands[at]->GetTransform().SetAsLastSibling();
    }
}

void SecondTutorial::ContinueTutorial() {
    if (!tutorialActive) return;
    const int next = NextToTake(currentIndex + 1);
    if (next < static_cast<int>(upgrades.size())) {
        if (engine::GameObject* hand = hands[static_cast<size_t>(currentIndex)]) hand->SetActive(false);
        currentIndex = next;
        SetUpgradeSibling(currentIndex);
        return;
    }
    SetTutorialInactive();
    HoleBackendEvents::SecondTutorialEndEvent();
}

void SecondTutorial::SetTutorialInactive() {
    if (darkBackground) darkBackground->SetActive(false);
    for (engine::GameObject* hand : hands)
        if (hand) hand->SetActive(false);
    tutorialActive = false;
}

}  // namespace game
