#pragma once

#include "engine/scene/SceneManager.h"

namespace game {

// Far above the game's scenes, so the scene flow never reaches the development gallery.
constexpr int GalleryBuildIndex = 100;

// Registers the game's three scenes, Loading (0), Hole (1) and Makeover (2), and the renderer's development
// scene, Gallery (GalleryBuildIndex).
void RegisterGameScenes(engine::SceneManager& scenes);

}  // namespace game
