#pragma once

#include "engine/scene/World.h"
#include "game/hole/SpeedUpgrade.h"
#include "game/hud/upgrades/UpgradesUIBase.h"

namespace game {

// The upgrade button that shows and buys the scene's single SpeedUpgrade.
class SpeedUpgradeUI : public UpgradesUIBase {
protected:
    void ReferenceUpgradesBase() override { SetUpgradesBase(GetWorld().FindObjectOfType<SpeedUpgrade>()); }
};

}  // namespace game
