#pragma once

#include "game/hole/TimerUpgrade.h"
#include "game/hud/upgrades/UpgradesUIBase.h"

namespace game {

// The upgrade button that shows and buys the scene's single TimerUpgrade.
class TimerUpgradeUI : public UpgradeUIOf<TimerUpgrade> {};

}  // namespace game
