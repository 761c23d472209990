#pragma once

#include "engine/scene/World.h"
#include "game/hole/SizeUpgrade.h"
#include "game/hud/upgrades/UpgradesUIBase.h"

namespace game {

// The upgrade button that shows and buys the scene's single SizeUpgrade.
class SizeUpgradeUI : public UpgradesUIBase {
protected:
    void ReferenceUpgradesBase() override { SetUpgradesBase(GetWorld().FindObjectOfType<SizeUpgrade>()); }
};

}  // namespace game
