#include "game/hud/LevelNumber.h"

#include <charconv>

#include "engine/ui/Text.h"
#include "game/core/HoleBackendEvents.h"
#include "game/core/SaveData.h"

namespace game {

void LevelNumber::OnCreate() {
    if (levelText) levelText->text.assign(1, '1');
}

void LevelNumber::OnEnable() {
    subscriptions.Add(HoleBackendEvents::OnSavesLoad, this, &LevelNumber::LoadLevelNumber);
}

// Shown counting from 1; widened so the top of the saved range does not overflow.
void LevelNumber::LoadLevelNumber() {
    if (!levelText) return;
    // Written in place: GCC 12 at -O3 falsely reports overlapping copies (-Wrestrict) for short assignments.
    char digits[24];
    const auto result =
        std::to_chars(digits, digits + sizeof digits, static_cast<long long>(SaveData::Level()) + 1);
    levelText->text.assign(digits, result.ptr);
}

}  // namespace game
