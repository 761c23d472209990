/*
 * Fills the static maxima, resets the counts beside them, and derives the applied level from the
 * level number stored at that reset.
 */
#include "game/core/MakeoverData.h"

#include "game/core/MyStaticMethods.h"
#include "game/core/SaveData.h"

namespace game {

// Folded anew on each call: a recorded level 6 gives (6 - 1) % 4 + 1 = 2, while 0 stays 0.
int MakeoverData::AppliedLevelNumber() {
    return MyStaticMethods::GetAppliedLevel(levelNumber);
}

void MakeoverData::Initialize() {
    smallCount = 0;
    mediumCount = 0;
    largeCount = 0;
    hugeCount = 0;
    levelNumber = SaveData::Level();
}

void MakeoverData::SetMaxAmounts(int small, int medium, int large, int huge) {
    smallMax = small;
    mediumMax = medium;
    largeMax = large;
    hugeMax = huge;
}

}  // namespace game
