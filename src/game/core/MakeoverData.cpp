/*
 * Resets and fills the hole level's result, storing the raw level number and folding it only on
 * request.
 */
#include "game/core/MakeoverData.h"

#include "game/core/MyStaticMethods.h"
#include "game/core/SaveData.h"

namespace game {

int MakeoverData::AppliedLevelNumber() {
    // With four levels per cycle, level 6 gives 2.
    return MyStaticMethods::GetAppliedLevel(levelNumber);
}

void MakeoverData::Initialize() {
    counts.fill(0);
    levelNumber = SaveData::Level();
}

void MakeoverData::SetMaxAmounts(int small, int medium, int large, int huge) {
    maxima = {small, medium, large, huge};
}

}  // namespace game
