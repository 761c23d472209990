#pragma once

#include "engine/scene/World.h"
#include "game/hole/TimerUpgrade.h"
#include "game/hud/upgrades/UpgradesUIBase.h"

namespace game {

// The upgrade button that shows and buys the scene's single TimerUpgrade.
class TimerUpgradeUI : public UpgradesUIBase {
protected:
    void ReferenceUpgradesBase() override { SetUpgradesBase(GetWorld().FindObjectOfType<TimerUpgrade>()); }
};

}  // namespace game
