#pragma once

namespace engine {
class World;
}

namespace game {

// The first scene: the persistent object that carries the services through every scene load, and, until the
// loading screen exists, an immediate load of the hole scene.
void BuildLoadingScene(engine::World& world);

}  // namespace game
