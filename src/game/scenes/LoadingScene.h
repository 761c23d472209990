#pragma once

namespace engine {
class World;
}

namespace game {

// The first scene: the game's name over a calm backdrop of a hole swallowing a few toys, the "Loading" label
// and the bar of the loading screen, which end in the hole scene.
void BuildLoadingScene(engine::World& world);

}  // namespace game
