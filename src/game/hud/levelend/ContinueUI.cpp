/*
 * Runs the continue offer from opening to answer. Enabling resets the answer and the countdown,
 * and Update drains the countdown until it runs out or an answer comes. Both answers go through
 * Close, which sets the shared answered flag and raises the chosen event only once the panel has
 * shrunk. The countdown is display only: reaching zero answers nothing.
 */
#include "game/hud/levelend/ContinueUI.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/HoleUIEvents.h"
#include "game/core/MyDataValues.h"
#include "game/core/MyStaticMethods.h"
#include "game/core/PublishEvents.h"
#include "game/hole/PointsSystem.h"
#include "game/hole/TimerSystem.h"
#include "game/services/RewardedAds.h"

namespace game {

using engine::Ease;
using engine::Tween;

std::string ContinueUI::PlusSecondsText(float seconds) {
    return MyStaticMethods::NumberText("+ ", seconds, " seconds");
}

std::string ContinueUI::ItemsLeftText(int items) {
    return std::to_string(items) + (items == 1 ? " item left" : " items left");
}

void ContinueUI::OnCreate() {
    if (plusSecondsText) plusSecondsText->text = PlusSecondsText(TimerSystem::DontGiveUpTimeGive);
    // Kept from before any PromoteGiveUp, which overwrites the faces and needs these colours to
    // restore them.
    if (reviveFace) reviveColor = reviveFace->color;
    if (giveUpFace) giveUpColor = giveUpFace->color;
}

void ContinueUI::OnEnable() {
    if (coveredDisplay) {
        // Saved before the display is shrunk to zero, so OnDisable can give back its own size
        // rather than assume one.
        coveredScale = coveredDisplay->GetTransform().LocalScale();
        coveredDisplay->GetTransform().SetLocalScale(glm::vec3(0.0f));
    }
    answered = false;
    secondsLeft = GiveUpCountdown;
    ShowCountdown();
    if (itemsLeftText) {
        const PointsSystem* points = GetWorld().FindObjectOfType<PointsSystem>();
        // Without a PointsSystem there is no count to show, so the label is hidden instead of
        // keeping old text.
        itemsLeftText->GetGameObject().SetActive(points != nullptr);
        if (points) itemsLeftText->text = ItemsLeftText(points->ItemsRemain());
    }
    engine::GameObject& panel = GetGameObject();
    panel.GetTransform().SetLocalScale(glm::vec3(0.0f));
    Tween::Scale(panel, glm::vec3(1.0f), MyDataValues::UITransitionTime).SetEase(Ease::OutBack);
    if (giveUpButton) {
        engine::GameObject& giveUp = *giveUpButton;
        giveUp.GetTransform().SetLocalScale(glm::vec3(0.0f));
        // The delay belongs to the panel but the growth to the button, which is why OnDisable
        // cancels tweens on both.
        Tween::DelayedCall(panel, GiveUpShowDelay, [&giveUp] {
            Tween::Scale(giveUp, glm::vec3(1.0f), GiveUpScaleTime).SetEase(Ease::OutCubic);
        });
    }
    subscriptions.Add(PublishEvents::OnUpgradeReward, this, &ContinueUI::CheckIfRevivePress);
}

void ContinueUI::OnDisable() {
    if (coveredDisplay) coveredDisplay->GetTransform().SetLocalScale(coveredScale);
    Tween::Cancel(GetGameObject());
    if (giveUpButton) Tween::Cancel(*giveUpButton);
}

void ContinueUI::Update(float seconds) {
    if (answered || secondsLeft <= 0.0f) return;
    secondsLeft -= seconds;
    ShowCountdown();
}

void ContinueUI::ShowCountdown() {
    // The last step can overshoot below zero; clamping keeps the fill and the number from going
    // negative.
    const float left = secondsLeft > 0.0f ? secondsLeft : 0.0f;
    if (countdownRing) {
        // With 1.2 s left of 2.4 the ring is half full.
        countdownRing->fillAmount = left / GiveUpCountdown;
        // The badge is the ring's parent: it goes once the give-up button is in.
        if (engine::Transform* badge = countdownRing->GetGameObject().GetTransform().Parent())
            badge->GetGameObject().SetActive(left > 0.0f);
    }
    // Rounding up makes the text open at 3 for 2.4 s and show 0 only when no time is left.
    if (countdownText) countdownText->text = std::to_string(static_cast<int>(std::ceil(left)));
}

void ContinueUI::PromoteGiveUp(bool leads) {
    giveUpLeads = leads;
    // Both colours come from the values saved on create, never from the faces' current ones, so
    // repeated calls with the same argument change nothing.
    if (reviveFace) reviveFace->color = leads ? quietFace : reviveColor;
    if (giveUpFace) giveUpFace->color = leads ? reviveColor : giveUpColor;
}

void ContinueUI::AdPress() {
    // Without an ad service the press does nothing and the offer stays open. Showing the ad isn't
    // yet an answer: only the Revive reward closes the panel, so giving up remains possible until
    // then.
    if (answered || !RewardedAds::Instance) return;
    RewardedAds::Instance->ShowCorrectAd(RewardType::Revive);
}

void ContinueUI::CheckIfRevivePress(RewardType rewardType) {
    if (rewardType != RewardType::Revive || answered) return;
    Close(&HoleUIEvents::DontGiveUpEvent);
}

void ContinueUI::GiveUpPress() {
    if (answered) return;
    Close(&HoleUIEvents::CoinsGoUpEvent);
}

void ContinueUI::Close(void (*then)()) {
    answered = true;
    engine::GameObject& panel = GetGameObject();
    // Stops a pop-in still under way, which would otherwise pull the panel's scale against the
    // shrink.
    Tween::Cancel(panel);
    Tween::Scale(panel, glm::vec3(0.0f), MyDataValues::UITransitionTime)
        .SetEase(Ease::InBack)
        .OnComplete(then);
}

}  // namespace game
