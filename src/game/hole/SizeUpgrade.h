#pragma once

#include "game/hole/UpgradesBase.h"

namespace game {

// The size upgrade (a larger hole): its count is SaveData.SizeUpgrade, it raises HoleBackendEvents.SizeLoad
// and HoleUIEvents.SizeUpgrade, and it takes rewards of RewardType::Size.
class SizeUpgrade : public UpgradesBase {
public:
    using UpgradesBase::UpgradesBase;

protected:
    void LoadIndex() override;
    void SaveIndex() override;
    void LoadedEvent() override;
    void UpgradeEvent() override;
    RewardType RewardKind() const override { return RewardType::Size; }
};

}  // namespace game
