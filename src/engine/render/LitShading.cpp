/*
 * Holds the GLSL shared by the lit passes and fills in its uniforms. The vertex shader computes
 * light for both sides of a face, and Shade picks one side per fragment, then applies contact
 * shade and fog. SetUniforms cleans the settings first, so the shader can divide and normalise
 * without checks of its own.
 */
#include "engine/render/LitShading.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

namespace engine::LitShading {
namespace {

constexpr float MinFogDepth = 1e-3f;  // world units; keeps the fog and contact ramps finite

}  // namespace

// The version directive must stay the very first text. The matrix aModel takes locations 3 to 6,
// which is why the colour sits at 7. Ambient runs from ground to sky with normal.y: -1 is all
// ground, 0 an even mix, 1 all sky. Contact alpha is 0 for a face pointing up and 1 for a wall.
const char* const VertexSource = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform float uLightIntensity;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
out vec3 vWorldPosition;
flat out vec3 vAlbedo;
// The light on each side of the face, and in alpha how much the contact shade darkens that side.
flat out vec4 vFrontLight;
flat out vec4 vBackLight;

vec4 Light(vec3 normal) {
    float direct = max(dot(normal, -uLightDirection), 0.0);
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, normal.y * 0.5 + 0.5);
    return vec4(ambient + uLightColor * uLightIntensity * direct, 1.0 - max(normal.y, 0.0));
}

void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vec3 normal = normalize(transpose(inverse(mat3(aModel))) * aNormal);
    vAlbedo = aColor.rgb;
    vFrontLight = Light(normal);
    vBackLight = Light(-normal);
    gl_Position = uViewProjection * world;
}
)";

// With the floor at 0 and a fog depth of 4, a fragment at y -1 is a quarter fog. A contact shade
// of 0.3 leaves a wall 0.7 of its light at the floor and all of it from uContactHeight up.
const char* const FragmentHead = R"(#version 300 es
precision highp float;
in vec3 vWorldPosition;
flat in vec3 vAlbedo;
flat in vec4 vFrontLight;
flat in vec4 vBackLight;
uniform vec3 uFogColor;
uniform float uFloorHeight;
uniform float uFogDepth;
uniform float uContactShade;
uniform float uContactHeight;
out vec4 fragColor;

vec4 Shade(vec3 albedo) {
    vec4 light = gl_FrontFacing ? vFrontLight : vBackLight;
    vec3 lit = albedo * light.rgb;
    // Without shadows, things seem to float: darken their sides near the floor (never the floor itself).
    float height = vWorldPosition.y - uFloorHeight;
    lit *= 1.0 - uContactShade * (1.0 - smoothstep(0.0, uContactHeight, height)) * light.a;
    float fog = clamp(-height / uFogDepth, 0.0, 1.0);
    return vec4(mix(lit, uFogColor, fog), 1.0);
}
)";

void SetUniforms(ShaderProgram& shader, const FrameDrawLists& frame) {
    const LightingSettings& light = frame.lighting;
    glUniformMatrix4fv(shader.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
    // Normalising a zero vector would give NaN, so such a light shines straight down. The
    // direction is the way the light travels; the shader negates it.
    const glm::vec3 direction =
        glm::length(light.lightDirection) > 0.0f ? glm::normalize(light.lightDirection) : glm::vec3(0, -1, 0);
    glUniform3fv(shader.Uniform("uLightDirection"), 1, glm::value_ptr(direction));
    glUniform3fv(shader.Uniform("uLightColor"), 1, glm::value_ptr(light.lightColor));
    glUniform1f(shader.Uniform("uLightIntensity"), light.lightIntensity);
    glUniform3fv(shader.Uniform("uSkyAmbient"), 1, glm::value_ptr(light.skyAmbient));
    glUniform3fv(shader.Uniform("uGroundAmbient"), 1, glm::value_ptr(light.groundAmbient));
    glUniform3fv(shader.Uniform("uFogColor"), 1, glm::value_ptr(light.fogColor));
    glUniform1f(shader.Uniform("uFloorHeight"), light.floorHeight);
    // Shade divides by this depth, so zero must not reach it.
    glUniform1f(shader.Uniform("uFogDepth"), std::max(light.fogDepth, MinFogDepth));
    // Above 1 the shade would turn the light negative.
    glUniform1f(shader.Uniform("uContactShade"), std::clamp(light.contactShade, 0.0f, 1.0f));
    glUniform1f(shader.Uniform("uContactHeight"), std::max(light.contactHeight, MinFogDepth));
}

}  // namespace engine::LitShading
