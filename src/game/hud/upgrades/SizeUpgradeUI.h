#pragma once

#include "game/hole/SizeUpgrade.h"
#include "game/hud/upgrades/UpgradesUIBase.h"

namespace game {

// The upgrade button that shows and buys the scene's single SizeUpgrade.
class SizeUpgradeUI : public UpgradeUIOf<SizeUpgrade> {};

}  // namespace game
