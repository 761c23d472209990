/*
 * Binds the shared purchase logic of UpgradesBase to the speed count in the save, the speed events
 * and the speed reward, adding no behaviour of its own.
 */
#pragma once

#include <utility>

#include "game/core/HoleBackendEvents.h"
#include "game/core/HoleUIEvents.h"
#include "game/core/SaveData.h"
#include "game/hole/UpgradesBase.h"

namespace game {

// The speed upgrade: a faster hole.
class SpeedUpgrade : public UpgradesBase {
public:
    // raiseLoaded passes on the count read from the save, while raiseUpgraded carries no value and
    // follows each level gained.
    explicit SpeedUpgrade(UpgradePrices prices)
        : UpgradesBase(std::move(prices), {.savedCount = &SaveData::SpeedUpgrade,
                                           .saveCount = &SaveData::SetSpeedUpgrade,
                                           .raiseLoaded = &HoleBackendEvents::SpeedLoadEvent,
                                           .raiseUpgraded = &HoleUIEvents::SpeedUpgradeEvent,
                                           .reward = RewardType::Speed}) {}
};

}  // namespace game
