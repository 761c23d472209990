/*
 * Shows and hides the restart button by scale alone, so the object stays active and keeps hearing
 * level events while invisible. Two flags gate the press: finished follows the level's end and
 * revival, while pressed is cleared only on create, so a revive doesn't allow a second restart.
 */
#include "game/hud/levelend/ResetButton.h"

#include <glm/vec3.hpp>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/GeneralEvents.h"
#include "game/core/HoleGameplayEvents.h"
#include "game/core/HoleUIEvents.h"
#include "game/core/MyDataValues.h"
#include "game/core/SaveData.h"

namespace game {

using engine::Ease;
using engine::Tween;

void ResetButton::OnCreate() {
    GetTransform().SetLocalScale(glm::vec3(0.0f));
    pressed = false;
    finished = false;
}

void ResetButton::OnEnable() {
    subscriptions.Add(HoleGameplayEvents::OnStartedMoving, this, &ResetButton::ShowButton);
    subscriptions.Add(HoleUIEvents::OnDontGiveUp, this, &ResetButton::ShowButton);
    subscriptions.Add(HoleGameplayEvents::OnTimeUp, this, &ResetButton::HideButton);
    subscriptions.Add(HoleGameplayEvents::OnScoreGoalCompleted, this, &ResetButton::HideButton);
}

// After a revive the level runs again, so the button answers again.
void ResetButton::ShowButton() {
    // Cleared ahead of the level check, so the flag follows the running level even on level 0,
    // where the button stays at scale zero.
    finished = false;
    if (SaveData::Level() == 0) return;
    Tween::Scale(GetGameObject(), glm::vec3(1.0f), MyDataValues::UITransitionTime).SetEase(Ease::OutCubic);
}

void ResetButton::HideButton() {
    // Set before the shrink starts, so a press on the still visible button is already ignored.
    finished = true;
    Tween::Scale(GetGameObject(), glm::vec3(0.0f), MyDataValues::UITransitionTime).SetEase(Ease::InCubic);
}

void ResetButton::ResetLevel() {
    if (pressed || finished) return;
    // Set before the event is raised, so a press arriving during the reset can't raise it again.
    pressed = true;
    GeneralEvents::ResetSceneEvent();
}

}  // namespace game
