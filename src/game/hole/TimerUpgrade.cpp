/*
 * Feeds the timer kind into the shared upgrade flow: the load event carries the whole count, while
 * an upgrade event carries none and stands for one more step.
 */
#include "game/hole/TimerUpgrade.h"

#include "game/core/HoleBackendEvents.h"
#include "game/core/HoleUIEvents.h"
#include "game/core/SaveData.h"

namespace game {

void TimerUpgrade::LoadIndex() {
    SetUpgradeIndex(SaveData::TimerUpgrade());
}

void TimerUpgrade::SaveIndex() {
    SaveData::SetTimerUpgrade(CurrentUpgradeIndex());
}

void TimerUpgrade::LoadedEvent() {
    HoleBackendEvents::TimerLoadEvent(CurrentUpgradeIndex());
}

void TimerUpgrade::UpgradeEvent() {
    HoleUIEvents::TimerUpgradeEvent();
}

}  // namespace game
