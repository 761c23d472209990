#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace dev {

// Keeps the gallery moving: replays the particle burst at a fixed interval and drops an item into the opening
// of the floor, over and over, so the pit fog can be seen swallowing it.
class GalleryShowcase : public engine::Component {
public:
    static constexpr float BurstInterval = 1.8f;  // seconds between particle bursts
    static constexpr float SinkCycle = 2.4f;      // seconds of one drop, from resting above the hole to gone
    static constexpr float SinkDepth = 4.0f;      // world units the item falls before it starts again

    GalleryShowcase(engine::ParticleSystem& burst, engine::Transform& sinker)
        : burst(&burst), sinker(&sinker) {}

protected:
    void OnStart() override;
    void Update(float seconds) override;

private:
    engine::ParticleSystem* burst;
    engine::Transform* sinker;
    glm::vec3 sinkerStart{0.0f};
    float burstTimer = 0.0f;
    float sinkTimer = 0.0f;
};

}  // namespace dev
