/*
 * Ties each scene index to a name and a builder; for the hole scene a lambda picks the
 * one-argument overload of BuildHoleScene.
 */
#include "game/scenes/GameScenes.h"

#include "engine/scene/World.h"
#include "game/scenes/HoleScene.h"
#include "game/scenes/LoadingScene.h"
#include "game/scenes/MakeoverScene.h"

namespace game {

void RegisterGameScenes(engine::SceneManager& scenes) {
    scenes.Register(0, "Loading", BuildLoadingScene);
    scenes.Register(1, "Hole", [](engine::World& world) { BuildHoleScene(world); });
    scenes.Register(2, "Makeover", [](engine::World& world) { BuildMakeoverScene(world); });
}

}  // namespace game
