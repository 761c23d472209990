/*
 * Supplies the size-specific steps of the shared upgrade flow: the base class decides when to
 * load, save or announce, and these overrides route its count and events.
 */
#include "game/hole/SizeUpgrade.h"

#include "game/core/HoleBackendEvents.h"
#include "game/core/HoleUIEvents.h"
#include "game/core/SaveData.h"

namespace game {

void SizeUpgrade::LoadIndex() {
    SetUpgradeIndex(SaveData::SizeUpgrade());
}

void SizeUpgrade::SaveIndex() {
    SaveData::SetSizeUpgrade(CurrentUpgradeIndex());
}

void SizeUpgrade::LoadedEvent() {
    HoleBackendEvents::SizeLoadEvent(CurrentUpgradeIndex());
}

void SizeUpgrade::UpgradeEvent() {
    HoleUIEvents::SizeUpgradeEvent();
}

}  // namespace game
