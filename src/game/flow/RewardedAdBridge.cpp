/*
 * Looks the ad service up afresh on every call, so the bridge may be created before it; a show
 * request made while there is no service is dropped.
 */
#include "game/flow/RewardedAdBridge.h"

#include "game/services/RewardedAds.h"

namespace game {

void RewardedAdBridge::OnCreate() {
    if (!RewardedAdQuery::Instance) RewardedAdQuery::Instance = this;
}

void RewardedAdBridge::OnDestroy() {
    // A bridge that found the slot taken must not clear another's registration.
    if (RewardedAdQuery::Instance == this) RewardedAdQuery::Instance = nullptr;
}

bool RewardedAdBridge::CanShowAd() const {
    return RewardedAds::Instance && RewardedAds::Instance->canShowAd();
}

void RewardedAdBridge::ShowCorrectAd(RewardType rewardType) {
    if (RewardedAds::Instance) RewardedAds::Instance->ShowCorrectAd(rewardType);
}

}  // namespace game
