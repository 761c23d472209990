/*
 * Forwards both static calls to the registered Instance; while that is null, AdReady answers false
 * and ShowAd does nothing.
 */
#include "game/hud/RewardedAdQuery.h"

namespace game {

bool RewardedAdQuery::AdReady() {
    return Instance && Instance->CanShowAd();
}

void RewardedAdQuery::ShowAd(RewardType rewardType) {
    if (Instance) Instance->ShowCorrectAd(rewardType);
}

}  // namespace game
