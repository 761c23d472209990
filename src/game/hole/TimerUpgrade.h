/*
 * Binds the shared purchase logic of UpgradesBase to the timer count in the save, the timer events
 * and the timer reward, adding no behaviour of its own.
 */
#pragma once

#include <utility>

#include "game/core/HoleBackendEvents.h"
#include "game/core/HoleUIEvents.h"
#include "game/core/SaveData.h"
#include "game/hole/UpgradesBase.h"

namespace game {

// The timer upgrade: a longer countdown.
class TimerUpgrade : public UpgradesBase {
public:
    // The count saved here is a number of upgrade levels, not seconds; the loaded event hands that
    // same number on.
    explicit TimerUpgrade(UpgradePrices prices)
        : UpgradesBase(std::move(prices), {.savedCount = &SaveData::TimerUpgrade,
                                           .saveCount = &SaveData::SetTimerUpgrade,
                                           .raiseLoaded = &HoleBackendEvents::TimerLoadEvent,
                                           .raiseUpgraded = &HoleUIEvents::TimerUpgradeEvent,
                                           .reward = RewardType::Timer}) {}
};

}  // namespace game
