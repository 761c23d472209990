#pragma once

#include "game/core/MyEnums.h"

namespace game {

// The HUD's one way to the rewarded-ad service. The service may be absent: then no ad is ever ready and
// none is shown, so a continue offer can only be given up.
class RewardedAdQuery {
public:
    virtual ~RewardedAdQuery() = default;
    virtual bool CanShowAd() const = 0;
    // Shows a ready ad; once its reward is earned, PublishEvents.UpgradeReward(rewardType) is raised. Without
    // a ready ad nothing happens.
    virtual void ShowCorrectAd(RewardType rewardType) = 0;

    // The service in use, or null. Set by whoever owns the service; it must outlive its registration.
    static inline RewardedAdQuery* Instance = nullptr;

    static bool AdReady();
    static void ShowAd(RewardType rewardType);
};

}  // namespace game
