#pragma once

#include "engine/render/FrameDrawLists.h"
#include "engine/render/InstanceBatcher.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

// Draws the frame's blob shadows: each a quad on the floor whose darkness falls off smoothly from its centre,
// blended over what is drawn, depth tested so that things standing on the floor hide their own shadow, and only
// where the stencil holds ReceiverBit, which the patterned surfaces set as they are drawn.
class ShadowPass {
public:
    static constexpr int ReceiverBit = 0x80;  // the outline pass keeps to the lower bits

    ShadowPass();
    bool IsValid() const { return shader.IsValid(); }
    void Draw(const FrameDrawLists& frame, MeshBufferCache& meshes, RenderStats& stats);

private:
    ShaderProgram shader;
    InstanceBatcher batcher;
};

}  // namespace engine
