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

void LevelNumber::LoadLevelNumber() {
    if (levelText) levelText->text = std::to_string(SaveData::Level() + 1);
}

}  // namespace game
