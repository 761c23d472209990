#pragma once

#include "dev/PreviewScene.h"
#include "engine/scene/SceneManager.h"

namespace dev {

// Far above the game's scenes, so the scene flow never reaches a development scene.
constexpr int GalleryBuildIndex = 100;
constexpr int PreviewBuildIndex = 101;

// Registers the development scenes: Gallery (GalleryBuildIndex), the renderer's and the UI's parts side by side,
// and Preview (PreviewBuildIndex), the content viewer, showing the subject given.
void RegisterDevScenes(engine::SceneManager& scenes, const PreviewSubject& preview = {});

}  // namespace dev
