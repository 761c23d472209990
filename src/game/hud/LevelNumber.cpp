#include "game/hud/LevelNumber.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/core/HoleBackendEvents.h"
#include "game/core/SaveData.h"

namespace game {

void LevelNumber::OnCreate() {
    if (levelText) levelText->text = "1";
}

void LevelNumber::OnEnable() {
    subscriptions.Add(HoleBackendEvents::OnSavesLoad, this, &LevelNumber::LoadLevelNumber);
}

// Shown counting from 1; widened so the top of the saved range does not overflow.
void LevelNumber::LoadLevelNumber() {
    if (levelText) levelText->text = std::to_string(static_cast<long long>(SaveData::Level()) + 1);
}

}  // namespace game
