/*
 * Emits and steps particles on the CPU. Play appends a burst computed from the transform and
 * settings of that moment, Update moves the particles and drops those whose life is over, and
 * SizeOf derives the drawn size from the age. Gravity and size are read afresh on each call, so
 * changing them affects particles already in flight, while velocity, life, spin and colour are
 * chosen at emission.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr float ShrinkShare = 0.25f;  // share of the life at its end over which a particle shrinks away

}  // namespace

float ParticleSystem::Uniform(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(generator);
}

void ParticleSystem::Play() {
    const Transform& transform = GetTransform();
    const glm::vec3 origin = transform.Position();
    const glm::quat orientation = transform.Rotation();
    const float spread = glm::radians(std::clamp(settings.spreadAngle, 0.0f, 180.0f));
    const int count = std::clamp(settings.burstCount, 1, 2000);
    for (int i = 0; i < count; ++i) {
        // Uniform over the spherical cap around the up axis.
        const float cosTheta = Uniform(std::cos(spread), 1.0f);
        // Area on a sphere grows with the cosine, so an evenly drawn cosine spreads directions
        // evenly, where an evenly drawn angle would crowd them at the axis. The max keeps rounding
        // from handing sqrt a negative number.
        const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        const float phi = Uniform(0.0f, glm::two_pi<float>());
        const glm::vec3 direction = orientation * glm::vec3(sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi));
        // A speed of 4 with a variation of 0.35 gives 2.6 to 4.
        const float speed = settings.speed * (1.0f - Uniform(0.0f, std::clamp(settings.speedVariation, 0.0f, 1.0f)));
        const float life =
            settings.lifetime * (1.0f - Uniform(0.0f, std::clamp(settings.lifetimeVariation, 0.0f, 1.0f)));
        glm::vec3 axis{Uniform(-1.0f, 1.0f), Uniform(-1.0f, 1.0f), Uniform(-1.0f, 1.0f)};
        // A vector this short has no dependable direction to normalise, so up stands in.
        axis = glm::length(axis) > 1e-3f ? glm::normalize(axis) : glm::vec3(0.0f, 1.0f, 0.0f);
        const glm::vec4 color = settings.colors.empty()
                                    ? glm::vec4(1.0f)
                                    : settings.colors[std::uniform_int_distribution<size_t>(
                                          0, settings.colors.size() - 1)(generator)];
        particles.push_back({origin, direction * speed, glm::angleAxis(Uniform(0.0f, glm::two_pi<float>()), axis),
                             axis, glm::radians(Uniform(-settings.spinSpeed, settings.spinSpeed)), 0.0f,
                             std::max(life, 0.01f), color});
    }
}

// With a life of 1.2 the size is full until age 0.9; at 1.05 an eighth of the life remains, and
// 0.125 / 0.25 gives half size.
float ParticleSystem::SizeOf(const Particle& particle) const {
    const float remaining = 1.0f - particle.age / particle.lifetime;
    return settings.size * std::clamp(remaining / ShrinkShare, 0.0f, 1.0f);
}

void ParticleSystem::Update(float seconds) {
    for (Particle& particle : particles) {
        particle.age += seconds;
        // Velocity changes before position, so the move already uses this step's gravity.
        particle.velocity.y -= settings.gravity * seconds;
        particle.position += particle.velocity * seconds;
        // Multiplying the new turn on the left keeps spinAxis fixed in world space rather than
        // turning with the particle.
        particle.rotation = glm::angleAxis(particle.spinSpeed * seconds, particle.spinAxis) * particle.rotation;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

}  // namespace engine
