#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <random>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

enum class ParticleShape { Cube, Quad };

struct ParticleSettings {
    int burstCount = 24;             // particles per Play, 1 to 2000
    float speed = 4.0f;              // world units per second at emission
    float speedVariation = 0.35f;    // 0 to 1, fraction by which each particle's speed may fall short
    float spreadAngle = 35.0f;       // degrees, half-angle of the emission cone around the object's up axis
    float gravity = 9.81f;           // world units per second squared, pulling down the world's y
    float lifetime = 1.2f;           // seconds
    float lifetimeVariation = 0.3f;  // 0 to 1, fraction by which each particle's life may fall short
    float size = 0.15f;              // world units across
    float spinSpeed = 360.0f;        // degrees per second, the most a particle tumbles
    ParticleShape shape = ParticleShape::Cube;
    std::vector<glm::vec4> colors{{1.0f, 1.0f, 1.0f, 1.0f}};  // each particle takes one at random
};

// Bursts of small coloured cubes or camera-facing quads, simulated on the CPU in Update (so they follow the
// game's time scale) and drawn lit and instanced by the renderer. Play emits one burst from the object's world
// position along its up axis; bursts overlap. Particles shrink away over the last quarter of their life.
class ParticleSystem : public Component {
public:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        glm::quat rotation;
        glm::vec3 spinAxis;
        float spinSpeed;  // radians per second
        float age;
        float lifetime;
        glm::vec4 color;
    };

    ParticleSettings settings;

    void Play();
    void Stop() { particles.clear(); }
    bool IsPlaying() const { return !particles.empty(); }
    const std::vector<Particle>& Particles() const { return particles; }
    // The drawn size of a particle now: full size, shrinking to nothing over the last quarter of its life.
    float SizeOf(const Particle& particle) const;

protected:
    void Update(float seconds) override;
    void OnDisable() override { Stop(); }

private:
    float Uniform(float low, float high);

    std::vector<Particle> particles;
    // Its own generator: effects must never draw from the game's seeded randomness and change a replay.
    std::minstd_rand generator{0x5EED};
};

}  // namespace engine
