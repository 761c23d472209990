#pragma once

#include "engine/scene/SceneManager.h"

namespace game {

// Registers the game's three scenes: Loading (0), Hole (1) and Makeover (2).
void RegisterGameScenes(engine::SceneManager& scenes);

}  // namespace game
