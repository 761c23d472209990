#pragma once

#include <string>

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace game {

// The local ad network's test banner: a strip BannerStrip::Height tall along the bottom of the screen, drawn
// above the scene and its curtain and below a full-screen ad. It takes the touches that land on it, as a real
// banner does, which is why every HUD keeps its buttons above the strip.
class TestBanner {
public:
    static constexpr int SortOrder = 1500;

    static engine::GameObject& Build(engine::World& world, engine::Transform& parent, const std::string& unitId);
};

}  // namespace game
