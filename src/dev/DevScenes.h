#pragma once

#include "engine/scene/SceneManager.h"

namespace dev {

// Far above the game's scenes, so the scene flow never reaches a development scene.
constexpr int GalleryBuildIndex = 100;

// Registers the development scenes: Gallery (GalleryBuildIndex), the renderer's and the UI's parts side by side.
void RegisterDevScenes(engine::SceneManager& scenes);

}  // namespace dev
