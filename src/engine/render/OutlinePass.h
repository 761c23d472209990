#pragma once

#include "engine/render/FrameDrawLists.h"
#include "engine/render/InstanceBatcher.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

// Outlines as inverted hulls: first the outlined parts mark their inside in the stencil buffer (so no outline
// covers its own object), then each part is drawn again grown by the outline width in screen pixels along its
// outline normals, only where nothing is marked yet: every pixel is coloured once, so a translucent outline
// stays even. Mode All hulls ignore depth and show through other geometry; mode Visible hulls are depth tested.
// Runs after the opaque scene; expects the stencil buffer cleared to 0.
class OutlinePass {
public:
    OutlinePass();
    bool IsValid() const { return maskShader.IsValid() && hullShader.IsValid(); }
    void Draw(const FrameDrawLists& frame, MeshBufferCache& meshes, RenderStats& stats);

private:
    ShaderProgram maskShader;
    ShaderProgram hullShader;
    InstanceBatcher maskBatcher;
    InstanceBatcher hullBatcher;
};

}  // namespace engine
