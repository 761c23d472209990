/*
 * Draws outlines with a mask shader that only touches the stencil buffer and a hull shader that
 * widens each mesh on screen. Draw marks the outlined parts, then blends the hulls that ignore
 * depth, then those that are depth tested. It sets its own stencil, blend and write-mask state,
 * but takes face culling and the depth function as the caller left them.
 */
#include "engine/render/OutlinePass.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

const char* const MaskVertexSource = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0); }
)";

// The colour is irrelevant, as colour writes are off while this shader runs.
const char* const MaskFragmentSource = R"(#version 300 es
precision mediump float;
out vec4 fragColor;
void main() { fragColor = vec4(0.0); }
)";

const char* const HullVertexSource = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec3 aOutlineNormal;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aColor;
layout(location = 8) in float aWidth;
uniform mat4 uViewProjection;
uniform vec2 uViewport;
out vec4 vColor;
void main() {
    vec4 clip = uViewProjection * aModel * vec4(aPosition, 1.0);
    vec3 worldNormal = normalize(transpose(inverse(mat3(aModel))) * aOutlineNormal);
    vec4 clipNormal = uViewProjection * vec4(worldNormal, 0.0);
    // How the projected point moves as it moves along the normal, measured in pixels.
    vec2 pixelDirection = (clipNormal.xy - clip.xy / clip.w * clipNormal.w) * uViewport;
    float span = length(pixelDirection);
    vec2 direction = span > 1e-6 ? pixelDirection / span : vec2(0.0);
    clip.xy += direction * aWidth * 2.0 / uViewport * clip.w;
    gl_Position = clip;
    vColor = aColor;
}
)";

const char* const HullFragmentSource = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

}  // namespace

OutlinePass::OutlinePass()
    : maskShader("outline mask", MaskVertexSource, MaskFragmentSource),
      hullShader("outline hull", HullVertexSource, HullFragmentSource) {}

void OutlinePass::Draw(const FrameDrawLists& frame, MeshBufferCache& meshes, RenderStats& stats) {
    if (frame.outlineMasks.Batches().empty()) return;
    // The low seven bits: the top one marks the surfaces that receive blob shadows.
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0x7F);
    glDepthMask(GL_FALSE);

    // Without the depth test, parts hidden behind other geometry are marked too.
    glDisable(GL_DEPTH_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_ALWAYS, 1, 0x7F);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    maskShader.Use();
    glUniformMatrix4fv(maskShader.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
    maskBatcher.Draw(frame.outlineMasks, meshes, stats);

    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor so that an opaque target stays opaque: drawing alpha 0.5
    // over 1 gives 0.5 + 1 * 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Draw only on unmarked pixels and mark them, so overlapping hull triangles never blend twice.
    glStencilFunc(GL_EQUAL, 0, 0x7F);
    // A hull pixel that fails the depth test keeps its 0, so another hull may still colour it.
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    hullShader.Use();
    glUniformMatrix4fv(hullShader.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
    glUniform2f(hullShader.Uniform("uViewport"), static_cast<float>(frame.viewport.x),
                static_cast<float>(frame.viewport.y));
    hullBatcher.Draw(frame.outlineAll, meshes, stats);
    glEnable(GL_DEPTH_TEST);
    hullBatcher.Draw(frame.outlineVisible, meshes, stats);

    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    // Write masks also limit glClear, so a narrowed one must not linger.
    glStencilMask(0xFF);
    glDepthMask(GL_TRUE);
}

}  // namespace engine
