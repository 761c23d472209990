#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

// The scene's light: one soft directional light, an ambient term that blends from a ground colour (surfaces
// facing down) to a sky colour (facing up), and the pit fog that darkens everything below the floor towards
// fogColor, so that a falling item sinks into darkness under the hole. The renderer uses the first active one;
// a scene without one is lit with these defaults.
struct LightingSettings {
    glm::vec3 lightDirection = glm::normalize(glm::vec3(-0.35f, -1.0f, 0.45f));  // where the light travels to
    glm::vec3 lightColor{1.0f, 0.96f, 0.9f};
    float lightIntensity = 0.45f;                // 0 to 1, share of the colour the direct light adds
    glm::vec3 skyAmbient{0.6f, 0.61f, 0.68f};     // ambient on surfaces facing up
    glm::vec3 groundAmbient{0.46f, 0.42f, 0.5f};  // ambient on surfaces facing down
    glm::vec3 fogColor{0.0f, 0.0f, 0.0f};
    float floorHeight = 0.0f;  // world y where the fog begins
    float fogDepth = 2.5f;     // world units below floorHeight at which the fog is complete
    float contactShade = 0.25f;   // 0 to 1, how much darker the sides of things are where they meet the floor
    float contactHeight = 0.6f;   // world units above the floor over which that darkening fades out
};

class SceneLighting : public Component {
public:
    LightingSettings settings;
};

}  // namespace engine
