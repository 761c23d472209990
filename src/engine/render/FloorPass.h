#pragma once

#include <array>
#include <vector>

#include "engine/render/FrameDrawLists.h"
#include "engine/render/InstanceBatcher.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

// Draws the patterned surfaces (the floors): lit as LitPass lights everything, with the pattern worked out from
// world x and z (see SurfacePattern) and the rugs read from an image baked when they change (see RugImage).
class FloorPass {
public:
    FloorPass();
    ~FloorPass();
    FloorPass(const FloorPass&) = delete;
    FloorPass& operator=(const FloorPass&) = delete;

    bool IsValid() const { return shader.IsValid(); }
    // slot tells the frame's patterned surfaces apart, so each keeps its own rug image.
    void Draw(const PatternedDraw& draw, size_t slot, const FrameDrawLists& frame, MeshBufferCache& meshes,
              RenderStats& stats);

private:
    struct RugTexture {
        unsigned id = 0;
        std::array<SurfaceRug, SurfacePattern::MaxRugs> rugs{};
        int rugCount = -1;  // of the rugs baked; -1 before the first bake
        glm::vec4 area{0.0f};  // min x, min z, 1 / width, 1 / depth in world units; zero for no rugs
    };

    void SetPattern(const SurfacePattern& pattern);
    const RugTexture& RugsFor(const SurfacePattern& pattern, size_t slot);

    ShaderProgram shader;
    InstanceBatcher batcher;
    std::vector<RugTexture> rugTextures;  // by slot
};

}  // namespace engine
