#pragma once

#include "game/hole/SpeedUpgrade.h"
#include "game/hud/upgrades/UpgradesUIBase.h"

namespace game {

// The upgrade button that shows and buys the scene's single SpeedUpgrade.
class SpeedUpgradeUI : public UpgradeUIOf<SpeedUpgrade> {};

}  // namespace game
