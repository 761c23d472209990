#include "engine/render/ShadowPass.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

const char* const VertexSource = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vLocal;
out float vStrength;
void main() {
    vLocal = aPosition.xy * 2.0;  // -1 to 1 across the quad
    vStrength = aColor.a;
    gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0);
}
)";

// The quad reaches past the shadow's half size (see FrameBuilder); the shade is full inside 0.4 of it and gone
// at its edge, a falloff that reads as the soft ambient shadow of a thing standing on the floor.
const char* const FragmentSource = R"(#version 300 es
precision mediump float;
in vec2 vLocal;
in float vStrength;
uniform vec3 uShadowColor;
out vec4 fragColor;
void main() {
    float reach = length(vLocal);
    float shade = vStrength * (1.0 - smoothstep(0.4, 1.0, reach));
    fragColor = vec4(uShadowColor, shade);
}
)";

constexpr glm::vec3 ShadowColor{0.16f, 0.12f, 0.26f};  // a deep plum rather than grey, as pastel rooms shade

}  // namespace

ShadowPass::ShadowPass() : shader("shadow", VertexSource, FragmentSource) {}

void ShadowPass::Draw(const FrameDrawLists& frame, MeshBufferCache& meshes, RenderStats& stats) {
    if (frame.shadows.Batches().empty()) return;
    shader.Use();
    glUniformMatrix4fv(shader.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
    glUniform3fv(shader.Uniform("uShadowColor"), 1, glm::value_ptr(ShadowColor));
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, ReceiverBit, ReceiverBit);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glStencilMask(0x00);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    batcher.Draw(frame.shadows, meshes, stats);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glDisable(GL_STENCIL_TEST);
}

}  // namespace engine
