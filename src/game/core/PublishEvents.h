#pragma once

#include "engine/events/EventChannel.h"
#include "game/core/MyEnums.h"

namespace game {

// A reward earned from a rewarded advertisement.
// Components subscribe in OnEnable and unsubscribe the same handler in OnDisable; see engine/events/EventChannel.h
// for the snapshot and nesting rules of a raise.
class PublishEvents {
public:
    // Raised by RewardedAds in the ad service's reward-earned callback.
    using UpgradeReward = engine::EventHandler<RewardType>;
    static inline engine::Event<PublishEvents, RewardType> OnUpgradeReward{"PublishEvents", "UpgradeReward"};
    static void UpgradeRewardEvent(RewardType rewardType) { OnUpgradeReward.Raise(rewardType); }
};

}  // namespace game
