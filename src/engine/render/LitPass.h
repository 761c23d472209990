#pragma once

#include "engine/render/FrameDrawLists.h"
#include "engine/render/InstanceBatcher.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

// Draws instanced meshes flat-shaded: each face lit by the directional light and the sky-to-ground ambient,
// then darkened by the pit fog with its depth below the floor (see LitShading). Opaque: alpha is not blended.
// Items, walls and particles: the floor's pattern is FloorPass's alone.
class LitPass {
public:
    LitPass();
    bool IsValid() const { return shader.IsValid(); }
    void Draw(const InstanceBatches& batches, const FrameDrawLists& frame, MeshBufferCache& meshes,
              RenderStats& stats);

private:
    ShaderProgram shader;
    InstanceBatcher batcher;
};

}  // namespace engine
