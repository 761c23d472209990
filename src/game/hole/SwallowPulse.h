#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game {

// The hole's answer to what it swallows: every collected item gives the rim a short pulse and a puff of dust
// from the opening; a size-up, whose growth tweens run on the hole itself, adds a longer, larger pulse of the
// growth ring round it, so the step reads as an event. A missing rim, ring or puff is skipped. Listens to
// (subscribed on enable):
//   HoleGameplayEvents.ItemCollect  Swallowed
//   HoleGameplayEvents.SizeUp       SizedUp
class SwallowPulse : public engine::Component {
public:
    static constexpr float SwallowScale = 1.12f;     // the rim's scale, of its own, at the top of a swallow's pulse
    static constexpr float SwallowRiseTime = 0.06f;  // seconds to the top
    static constexpr float SwallowFallTime = 0.12f;  // seconds back to rest
    static constexpr float SizeUpScale = 1.3f;       // the growth ring's scale, of its own, at the top of a size-up's pulse
    static constexpr float SizeUpRiseTime = 0.12f;   // seconds
    static constexpr float SizeUpFallTime = 0.35f;   // seconds

    engine::GameObject* rim = nullptr;
    engine::GameObject* ring = nullptr;
    engine::ParticleSystem* puff = nullptr;

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void Swallowed(int points);
    void SizedUp();

    glm::vec3 rimRest{1.0f};
    glm::vec3 ringRest{1.0f};
};

}  // namespace game
