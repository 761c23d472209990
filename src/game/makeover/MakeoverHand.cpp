/*
 * Drives a tutorial hand from interface events: it appears with the buttons and shrinks away once.
 * The removed flag links both handlers, so a removed hand is not shown again.
 */
#include "game/makeover/MakeoverHand.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/MakeoverData.h"
#include "game/core/MakeoverUIEvents.h"
#include "game/core/MyDataValues.h"

namespace game {

void MakeoverHand::OnEnable() {
    subscriptions.Add(MakeoverUIEvents::OnShowButtons, this, &MakeoverHand::ShowHand);
    // The choice is made once, on enable, so the level number must be set by then. At level 0 the
    // hand outlasts the presses.
    if (MakeoverData::LevelNumber() != 0)
        subscriptions.Add(MakeoverUIEvents::OnButtonPressed, this, &MakeoverHand::RemoveHand);
    else
        subscriptions.Add(MakeoverUIEvents::OnAllFinished, this, &MakeoverHand::RemoveHand);
}

void MakeoverHand::OnStart() {
    if (tutorialHand) tutorialHand->SetActive(false);
    removed = false;
}

void MakeoverHand::ShowHand() {
    if (tutorialHand && !removed && MakeoverData::SmallCount() != 0) tutorialHand->SetActive(true);
}

void MakeoverHand::RemoveHand() {
    if (removed) return;
    // Set before the shrink starts, so later presses start no second tween and ShowHand cannot
    // bring the hand back meanwhile.
    removed = true;
    engine::Tween::Scale(GetGameObject(), glm::vec3(0.0f), MyDataValues::UITransitionTime)
        .SetEase(engine::Ease::InCubic)
        .OnComplete([this] {
            if (tutorialHand) tutorialHand->SetActive(false);
        });
}

}  // namespace game
