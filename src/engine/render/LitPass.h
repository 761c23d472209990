#pragma once

#include "engine/render/FrameDrawLists.h"
#include "engine/render/InstanceBatcher.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/SurfacePattern.h"

namespace engine {

// Draws instanced meshes flat-shaded: each facet lit by the directional light and the sky-to-ground ambient,
// then darkened by the pit fog with its depth below the floor. Opaque: alpha is not blended. A pattern, when
// given, is laid over the instances' colour from world x and z (see SurfacePattern).
class LitPass {
public:
    LitPass();
    bool IsValid() const { return shader.IsValid(); }
    void Draw(const InstanceBatches& batches, const FrameDrawLists& frame, MeshBufferCache& meshes,
              RenderStats& stats, const SurfacePattern& pattern = SurfacePattern{});

private:
    void SetPattern(const SurfacePattern& pattern);

    ShaderProgram shader;
    InstanceBatcher batcher;
};

}  // namespace engine
