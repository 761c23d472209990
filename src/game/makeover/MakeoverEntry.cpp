/*
 * Falls back to the save file when the tallies hold nothing: one nonzero count or maximum is
 * enough to leave the current data alone.
 */
#include "game/makeover/MakeoverEntry.h"

#include "game/core/MakeoverData.h"
#include "game/core/SaveData.h"

namespace game {

bool MakeoverEntry::HoleLevelPlayed() {
    return MakeoverData::SmallMax() + MakeoverData::MediumMax() + MakeoverData::LargeMax() +
               MakeoverData::HugeMax() + MakeoverData::SmallCount() + MakeoverData::MediumCount() +
               MakeoverData::LargeCount() + MakeoverData::HugeCount() >
           0;
}

void MakeoverEntry::TakeSavedLevelWhenEnteredDirectly() {
    if (HoleLevelPlayed()) return;
    // Load must precede Initialize, which records the level from the loaded save.
    SaveData::Load();
    MakeoverData::Initialize();
}

}  // namespace game
