#pragma once

namespace engine {
class World;
}

namespace game {

// The curtain of a playable scene: an overlay canvas drawn above every other one, holding a black rectangle
// that covers the screen, driven by a SceneTransition that leads to the scene with build index sceneToLoad.
// It lets every touch through to what lies below, so a finger that lands while it slides away already steers.
void BuildSceneCurtain(engine::World& world, int sceneToLoad);

}  // namespace game
