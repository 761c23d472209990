/*
 * Polls the ad service every update and switches the loading look and the button together, using
 * the look's own active state as the memory of what was last set.
 */
#include "game/hud/levelend/ReviveUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/services/RewardedAds.h"

namespace game {

void ReviveUI::OnCreate() {
    button = GetGameObject().GetComponent<engine::Button>();
    if (loadingAd) loadingAd->SetActive(false);
}

void ReviveUI::Update(float) {
    if (!loadingAd) return;
    const bool adReady = RewardedAds::Instance && RewardedAds::Instance->canShowAd();
    // Acts only when look and readiness disagree, so interactable is written on a change, not
    // every frame.
    if (!loadingAd->ActiveInHierarchy() && !adReady) {
        loadingAd->SetActive(true);
        if (button) button->interactable = false;
    } else if (loadingAd->ActiveInHierarchy() && adReady) {
        loadingAd->SetActive(false);
        if (button) button->interactable = true;
    }
}

}  // namespace game
