/*
 * Walks the player through the upgrade buttons one at a time, drawing the current button and its
 * hand above a dark background. The start event opens step 0, each upgrade event moves one step
 * on, and the one at the last step hides the walk-through and raises the end event. tutorialActive
 * gates the upgrade events, so upgrades bought outside the walk-through change nothing here.
 */
#include "game/hud/SecondTutorial.h"

#include "engine/scene/GameObject.h"
#include "game/core/HoleBackendEvents.h"
#include "game/core/HoleUIEvents.h"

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
    tutorialActive = true;
    currentIndex = 0;
    if (darkBackground) darkBackground->SetActive(true);
    SetUpgradeSibling(0);
}

void SecondTutorial::SetUpgradeSibling(int index) {
    const auto at = static_cast<size_t>(index);
    // The order matters: the last sibling is drawn on top, so the background first covers the
    // previous button, then the current button and its hand go above it.
    if (darkBackground) darkBackground->GetTransform().SetAsLastSibling();
    if (upgrades[at]) upgrades[at]->GetTransform().SetAsLastSibling();
    if (hands[at]) {
        hands[at]->SetActive(true);
        hands[at]->GetTransform().SetAsLastSibling();
    }
}

// All three upgrade events arrive here, and which one it was is not checked. With three buttons,
// the first two events advance to indices 1 and 2 and the third ends the walk-through.
void SecondTutorial::ContinueTutorial() {
    if (!tutorialActive) return;
    if (currentIndex < static_cast<int>(upgrades.size()) - 1) {
        if (engine::GameObject* hand = hands[static_cast<size_t>(currentIndex)]) hand->SetActive(false);
        ++currentIndex;
        SetUpgradeSibling(currentIndex);
        return;
    }
    // Cleared before the end event goes out, so an upgrade raised by one of its listeners no
    // longer counts as a step.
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
