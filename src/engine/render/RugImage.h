#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/SurfacePattern.h"

namespace engine {

// A surface's rugs drawn once into an image that lies over the surface, so that drawing them costs one texture
// read a fragment instead of a test against every rug. Premultiplied: rgb is the rug's colour times its cover,
// alpha the cover; transparent beyond the rugs and in a border of texels round them.
struct RugImage {
    static constexpr float TexelsPerUnit = 32.0f;  // a rug's edge and stripe stay sharp at a phone's resolution
    static constexpr int MaxSide = 1024;           // texels; larger rug areas get fewer texels per unit

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    glm::vec2 areaMin{0.0f};   // world x and z of the image's corner
    glm::vec2 areaSize{0.0f};  // world units the image spans

    bool IsEmpty() const { return width == 0; }
    // Empty when the pattern has no rugs.
    static RugImage Bake(const SurfacePattern& pattern);
};

}  // namespace engine
