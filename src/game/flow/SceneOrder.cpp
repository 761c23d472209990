/*
 * Picks the following scene by name and leaves it to the scene manager to turn that name into a
 * build index.
 */
#include "game/flow/SceneOrder.h"

#include "engine/scene/SceneManager.h"
#include "game/core/MyDataValues.h"

namespace game {

std::string SceneOrder::NextSceneName(const std::string& scene) {
    return scene == MyDataValues::HoleSceneName ? MyDataValues::MakeoverSceneName : MyDataValues::HoleSceneName;
}

int SceneOrder::NextSceneIndex(const engine::SceneManager& scenes, const std::string& scene) {
    return scenes.BuildIndexOf(NextSceneName(scene));
}

}  // namespace game
