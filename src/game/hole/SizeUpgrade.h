/*
 * Binds the shared purchase logic of UpgradesBase to the size count in the save, the size events
 * and the size reward, adding no behaviour of its own.
 */
#pragma once

#include <utility>

#include "game/core/HoleBackendEvents.h"
#include "game/core/HoleUIEvents.h"
#include "game/core/SaveData.h"
#include "game/hole/UpgradesBase.h"

namespace game {

// The size upgrade: a larger hole.
class SizeUpgrade : public UpgradesBase {
public:
    // The base calls these functions through pointers; the reward value picks which ad rewards it
    // answers.
    explicit SizeUpgrade(UpgradePrices prices)
        : UpgradesBase(std::move(prices), {.savedCount = &SaveData::SizeUpgrade,
                                           .saveCount = &SaveData::SetSizeUpgrade,
                                           .raiseLoaded = &HoleBackendEvents::SizeLoadEvent,
                                           .raiseUpgraded = &HoleUIEvents::SizeUpgradeEvent,
                                           .reward = RewardType::Size}) {}
};

}  // namespace game
