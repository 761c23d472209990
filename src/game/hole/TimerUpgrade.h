#pragma once

#include "game/hole/UpgradesBase.h"

namespace game {

// The timer upgrade (a longer countdown): its count is SaveData.TimerUpgrade, it raises
// HoleBackendEvents.TimerLoad and HoleUIEvents.TimerUpgrade, and it takes rewards of RewardType::Timer.
class TimerUpgrade : public UpgradesBase {
public:
    using UpgradesBase::UpgradesBase;

protected:
    void LoadIndex() override;
    void SaveIndex() override;
    void LoadedEvent() override;
    void UpgradeEvent() override;
    RewardType RewardKind() const override { return RewardType::Timer; }
};

}  // namespace game
