#pragma once

#include "engine/scene/SceneManager.h"

namespace game {

// Registers the game's three scenes, Loading (0), Hole (1) and Makeover (2). Development scenes live in dev/.
void RegisterGameScenes(engine::SceneManager& scenes);

}  // namespace game
