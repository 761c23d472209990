#pragma once

#include <string>

namespace engine {
class SceneManager;
}

namespace game {

// The scene each playable scene leads to when it finishes: the hole scene to the makeover scene, the makeover
// scene back to the hole scene (which then plays the saved level). Any other scene leads to the hole scene.
class SceneOrder {
public:
    static std::string NextSceneName(const std::string& scene);
    // The build index of that scene, -1 when it is not registered.
    static int NextSceneIndex(const engine::SceneManager& scenes, const std::string& scene);
};

}  // namespace game
