#include "engine/render/LitPass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

const char* const VertexSource = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec4 vColor;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = transpose(inverse(mat3(aModel))) * aNormal;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

const char* const FragmentSource = R"(#version 300 es
precision highp float;
in vec3 vWorldPosition;
in vec3 vNormal;
in vec4 vColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform float uLightIntensity;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uFogColor;
uniform float uFloorHeight;
uniform float uFogDepth;
uniform float uContactShade;
uniform float uContactHeight;
out vec4 fragColor;
void main() {
    vec3 normal = normalize(vNormal);
    float direct = max(dot(normal, -uLightDirection), 0.0);
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, normal.y * 0.5 + 0.5);
    vec3 lit = vColor.rgb * (ambient + uLightColor * uLightIntensity * direct);
    // Without shadows, things seem to float: darken their sides near the floor (never the floor itself).
    float height = vWorldPosition.y - uFloorHeight;
    float contact = uContactShade * (1.0 - smoothstep(0.0, uContactHeight, height)) * (1.0 - max(normal.y, 0.0));
    lit *= 1.0 - contact;
    float fog = clamp((uFloorHeight - vWorldPosition.y) / uFogDepth, 0.0, 1.0);
    fragColor = vec4(mix(lit, uFogColor, fog), 1.0);
}
)";

constexpr float MinFogDepth = 1e-3f;  // world units; keeps the fog and contact ramps finite

}  // namespace

LitPass::LitPass() : shader("lit", VertexSource, FragmentSource) {}

void LitPass::Draw(const InstanceBatches& batches, const FrameDrawLists& frame, MeshBufferCache& meshes,
                   RenderStats& stats) {
    if (batches.Batches().empty()) return;
    const LightingSettings& light = frame.lighting;
    shader.Use();
    glUniformMatrix4fv(shader.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
    const glm::vec3 direction =
        glm::length(light.lightDirection) > 0.0f ? glm::normalize(light.lightDirection) : glm::vec3(0, -1, 0);
    glUniform3fv(shader.Uniform("uLightDirection"), 1, glm::value_ptr(direction));
    glUniform3fv(shader.Uniform("uLightColor"), 1, glm::value_ptr(light.lightColor));
    glUniform1f(shader.Uniform("uLightIntensity"), light.lightIntensity);
    glUniform3fv(shader.Uniform("uSkyAmbient"), 1, glm::value_ptr(light.skyAmbient));
    glUniform3fv(shader.Uniform("uGroundAmbient"), 1, glm::value_ptr(light.groundAmbient));
    glUniform3fv(shader.Uniform("uFogColor"), 1, glm::value_ptr(light.fogColor));
    glUniform1f(shader.Uniform("uFloorHeight"), light.floorHeight);
    glUniform1f(shader.Uniform("uFogDepth"), std::max(light.fogDepth, MinFogDepth));
    glUniform1f(shader.Uniform("uContactShade"), std::clamp(light.contactShade, 0.0f, 1.0f));
    glUniform1f(shader.Uniform("uContactHeight"), std::max(light.contactHeight, MinFogDepth));
    batcher.Draw(batches, meshes, stats);
}

}  // namespace engine
