/*
 * Every opening starts the panel from zero scale and ends through Close, which shrinks it and
 * raises one event when the shrink completes. Giving up gets there straight from the press, while
 * a revive takes a detour: the press only requests the ad, and the reward comes back later as an
 * event. Both paths share the answered flag, cleared on each enable, so the first to arrive
 * decides the outcome.
 */
#include "game/hud/ContinueUI.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/HoleUIEvents.h"
#include "game/core/MyDataValues.h"
#include "game/core/MyStaticMethods.h"
#include "game/core/PublishEvents.h"
#include "game/hole/TimerSystem.h"
#include "game/services/RewardedAds.h"

namespace game {

using engine::Ease;
using engine::Tween;

std::string ContinueUI::PlusSecondsText(float seconds) {
    return MyStaticMethods::NumberText("+ ", seconds, " seconds");
}

void ContinueUI::OnCreate() {
    if (plusSecondsText) plusSecondsText->text = PlusSecondsText(TimerSystem::DontGiveUpTimeGive);
}

void ContinueUI::OnEnable() {
    answered = false;
    engine::GameObject& panel = GetGameObject();
    panel.GetTransform().SetLocalScale(glm::vec3(0.0f));
    Tween::Scale(panel, glm::vec3(1.0f), MyDataValues::UITransitionTime).SetEase(Ease::OutBack);
    if (giveUpButton) {
        engine::GameObject& giveUp = *giveUpButton;
        giveUp.GetTransform().SetLocalScale(glm::vec3(0.0f));
        // The wait runs on the panel but the growth runs on the button, which is why OnDisable
        // cancels tweens on both objects.
        Tween::DelayedCall(panel, GiveUpShowDelay, [&giveUp] {
            Tween::Scale(giveUp, glm::vec3(1.0f), GiveUpScaleTime).SetEase(Ease::OutCubic);
        });
    }
    subscriptions.Add(PublishEvents::OnUpgradeReward, this, &ContinueUI::CheckIfRevivePress);
}

void ContinueUI::OnDisable() {
    Tween::Cancel(GetGameObject());
    if (giveUpButton) Tween::Cancel(*giveUpButton);
}

void ContinueUI::AdPress() {
    // Asking for the ad does not set answered, so giving up still works until the Revive reward
    // arrives.
    if (answered || !RewardedAds::Instance) return;
    RewardedAds::Instance->ShowCorrectAd(RewardType::Revive);
}

void ContinueUI::CheckIfRevivePress(RewardType rewardType) {
    // The same event also carries the rewards of upgrade kinds, which must not close this panel.
    if (rewardType != RewardType::Revive || answered) return;
    Close(&HoleUIEvents::DontGiveUpEvent);
}

void ContinueUI::GiveUpPress() {
    if (answered) return;
    Close(&HoleUIEvents::CoinsGoUpEvent);
}

void ContinueUI::Close(void (*then)()) {
    // Set before the shrink starts, so input during the transition is already refused; the opening
    // tween is then cancelled because it drives the same scale.
    answered = true;
    engine::GameObject& panel = GetGameObject();
    Tween::Cancel(panel);
    Tween::Scale(panel, glm::vec3(0.0f), MyDataValues::UITransitionTime)
        .SetEase(Ease::InBack)
        .OnComplete(then);
}

}  // namespace game
