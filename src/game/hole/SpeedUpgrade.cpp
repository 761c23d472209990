/*
 * Connects the base class's purchase count to the speed entry in SaveData; a purchase changes the
 * count in memory, and SaveIndex copies it over on SaveAll.
 */
#include "game/hole/SpeedUpgrade.h"

#include "game/core/HoleBackendEvents.h"
#include "game/core/HoleUIEvents.h"
#include "game/core/SaveData.h"

namespace game {

void SpeedUpgrade::LoadIndex() {
    SetUpgradeIndex(SaveData::SpeedUpgrade());
}

void SpeedUpgrade::SaveIndex() {
    SaveData::SetSpeedUpgrade(CurrentUpgradeIndex());
}

void SpeedUpgrade::LoadedEvent() {
    HoleBackendEvents::SpeedLoadEvent(CurrentUpgradeIndex());
}

void SpeedUpgrade::UpgradeEvent() {
    HoleUIEvents::SpeedUpgradeEvent();
}

}  // namespace game
