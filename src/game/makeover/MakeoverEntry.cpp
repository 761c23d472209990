/*
 * Decides from the tallies whether the save file has to supply the makeover's level.
 */
#include "game/makeover/MakeoverEntry.h"

#include "game/core/MakeoverData.h"
#include "game/core/SaveData.h"

namespace game {

bool MakeoverEntry::HoleLevelPlayed() {
    int tallied = 0;
    for (const ItemSize size : MakeoverData::Sizes)
        tallied += MakeoverData::Max(size) + MakeoverData::Count(size);
    return tallied > 0;
}

void MakeoverEntry::TakeSavedLevelWhenEnteredDirectly() {
    if (HoleLevelPlayed()) return;
    // The save is loaded first so that Initialize can work from it.
    SaveData::Load();
    MakeoverData::Initialize();
}

}  // namespace game
