#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

// The level's number, counted from 1 for the player: "1" until the save is loaded, then SaveData.Level + 1.
// Listens to (subscribed on enable):
//   HoleBackendEvents.SavesLoad  LoadLevelNumber
class LevelNumber : public engine::Component {
public:
    engine::Text* levelText = nullptr;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void LoadLevelNumber();
};

}  // namespace game
