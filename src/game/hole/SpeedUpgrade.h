#pragma once

#include "game/hole/UpgradesBase.h"

namespace game {

// The speed upgrade (a faster hole): its count is SaveData.SpeedUpgrade, it raises
// HoleBackendEvents.SpeedLoad and HoleUIEvents.SpeedUpgrade, and it takes rewards of RewardType::Speed.
class SpeedUpgrade : public UpgradesBase {
public:
    using UpgradesBase::UpgradesBase;

protected:
    void LoadIndex() override;
    void SaveIndex() override;
    void LoadedEvent() override;
    void UpgradeEvent() override;
    RewardType RewardKind() const override { return RewardType::Speed; }
};

}  // namespace game
