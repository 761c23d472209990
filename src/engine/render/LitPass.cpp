/*
 * Lights instanced meshes with one shader that can also lay a pattern, rugs, contact darkening and
 * fog over them. Draw makes the program current, sends the frame's lighting, has SetPattern send
 * the pattern, and then hands the batches to the instance batcher, which issues the draw calls.
 * Uniforms belong to the program and keep their values between draws, so they have to be set after
 * Use and before the batcher runs.
 */
#include "engine/render/LitPass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

// The inverse transpose keeps normals perpendicular to their facets when a part is scaled
// unevenly. The result is not unit length, so the fragment shader normalises it. The attribute
// locations are literals that must match MeshAttributes, with the matrix taking 3 to 6.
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

// A fragment beyond the edge returns its flat colour before lighting, contact shade and fog.
// Otherwise the pattern colours the surface, the first rug covering the point goes over it, and
// lighting follows. A rug's stripe lies between 0.38 and 0.22 world units inside its border. With
// contact shade 0.4 and contact height 0.5, a vertical side 0.25 above the floor has a smoothstep
// of 0.5, so it loses 0.4 * 0.5 = 0.2 of its light. With fog depth 2, a point 0.5 below the floor
// is a quarter fog.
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
uniform int uPatternKind;  // 0 none, 1 planks, 2 tiles, 3 checks, 4 plain with an edge (see uInside)
uniform vec3 uPatternLine;
uniform float uPatternCell;
uniform int uRugCount;
uniform vec4 uRugRects[4];   // centre x, z, half size x, z
uniform vec3 uRugColors[4];
uniform vec4 uInside;  // min x, min z, max x, max z; min above max for none
uniform vec3 uOutsideColor;
out vec4 fragColor;

float Hash(float n) { return fract(sin(n * 12.9898) * 43758.5453); }

// How much of a seam of the given half width lies at distance d from it, smoothed over one pixel.
float Seam(float d, float halfWidth, float pixel) { return 1.0 - smoothstep(halfWidth - pixel, halfWidth + pixel, d); }

// A rug lies over the floor's pattern: its colour with a lighter stripe inset from its edge. pixel is the world
// size of a pixel, taken where control flow is still uniform (derivatives are undefined in a branch).
vec3 Rug(vec2 p, vec3 base, float pixel) {
    for (int i = 0; i < 4; ++i) {
        if (i >= uRugCount) break;
        vec2 d = abs(p - uRugRects[i].xy) - uRugRects[i].zw;
        float outside = max(d.x, d.y);
        float cover = 1.0 - smoothstep(-pixel, pixel, outside);
        if (cover <= 0.0) continue;
        float stripe = smoothstep(-0.38 - pixel, -0.38 + pixel, outside) *
                       (1.0 - smoothstep(-0.22 - pixel, -0.22 + pixel, outside));
        vec3 rug = mix(uRugColors[i], mix(uRugColors[i], vec3(1.0), 0.5), stripe);
        return mix(base, rug, cover);
    }
    return base;
}

vec3 Pattern(vec2 p, vec3 base, vec2 worldPixel) {
    float cell = max(uPatternCell, 0.05);
    vec2 q = p / cell;
    vec2 pixel = worldPixel / cell;
    if (uPatternKind == 1) {  // planks along z: each board its own shade, ends staggered per row
        float column = floor(q.x);
        float boardLength = 5.0;
        float along = q.y / boardLength + Hash(column);
        float shade = 0.93 + 0.09 * Hash(column * 7.0 + floor(along));
        vec3 board = base * shade;
        float sideSeam = Seam(abs(fract(q.x + 0.5) - 0.5), 0.02, pixel.x);
        float endSeam = Seam(abs(fract(along + 0.5) - 0.5) * boardLength, 0.02, pixel.y);
        return mix(board, uPatternLine, max(sideSeam, endSeam));
    }
    if (uPatternKind == 2) {  // tiles with grout and a faint two-tone checker
        vec2 tile = floor(q);
        float checker = mod(tile.x + tile.y, 2.0);
        vec3 face = base * (1.0 - 0.05 * checker);
        vec2 edge = abs(fract(q + 0.5) - 0.5);
        float grout = max(Seam(edge.x, 0.025, pixel.x), Seam(edge.y, 0.025, pixel.y));
        return mix(face, uPatternLine, grout);
    }
    if (uPatternKind == 3) {  // checks of the two colours
        vec2 tile = floor(q);
        return mod(tile.x + tile.y, 2.0) < 0.5 ? base : uPatternLine;
    }
    return base;
}

void main() {
    vec2 worldPixel = fwidth(vWorldPosition.xz);
    // A flat quad (a confetti piece) is seen from both sides: light its back as its front, not as the
    // unlit underside it would otherwise be.
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float direct = max(dot(normal, -uLightDirection), 0.0);
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, normal.y * 0.5 + 0.5);
    if (uPatternKind != 0 && uInside.x <= uInside.z &&
        any(bvec4(lessThan(vWorldPosition.xz, uInside.xy), greaterThan(vWorldPosition.xz, uInside.zw)))) {
        fragColor = vec4(uOutsideColor, 1.0);
        return;
    }
    vec3 albedo = vColor.rgb;
    if (uPatternKind != 0)
        albedo = Rug(vWorldPosition.xz, Pattern(vWorldPosition.xz, albedo, worldPixel), max(worldPixel.x, worldPixel.y));
    vec3 lit = albedo * (ambient + uLightColor * uLightIntensity * direct);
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

// Writes to the current program, so Draw calls it after Use.
void LitPass::SetPattern(const SurfacePattern& pattern) {
    // A pattern of kind None is still drawn as a pattern (the shader's 4) when it has an edge.
    const bool edged =
        pattern.insideMin.x <= pattern.insideMax.x && pattern.insideMin.y <= pattern.insideMax.y;
    // An inside area from (0, 0) to (4, 6) with kind None gives 4, while a minimum above the
    // maximum on either axis leaves it 0. Other kinds pass through unchanged, so the enum's values
    // must match the numbers the shader compares with.
    const int kind = pattern.kind == PatternKind::None && edged ? 4 : static_cast<int>(pattern.kind);
    glUniform1i(shader.Uniform("uPatternKind"), kind);
    // The shader reads the remaining pattern uniforms only when the kind is not 0, so values left
    // from an earlier draw do no harm.
    if (kind == 0) return;
    // Without an edge the minimum x of 1 exceeds the maximum x of -1, which fails the shader's
    // uInside.x <= uInside.z test and turns the outside colour off.
    const glm::vec4 inside =
        edged ? glm::vec4(pattern.insideMin, pattern.insideMax) : glm::vec4(1, 1, -1, -1);
    glUniform4fv(shader.Uniform("uInside"), 1, glm::value_ptr(inside));
    glUniform3fv(shader.Uniform("uOutsideColor"), 1, glm::value_ptr(glm::vec3(pattern.outsideColor)));
    glUniform3fv(shader.Uniform("uPatternLine"), 1, glm::value_ptr(glm::vec3(pattern.lineColor)));
    glUniform1f(shader.Uniform("uPatternCell"), pattern.cellSize);
    // Keeps the loop below within the fixed arrays, whatever count the pattern carries.
    const int rugs = std::clamp(pattern.rugCount, 0, SurfacePattern::MaxRugs);
    glUniform1i(shader.Uniform("uRugCount"), rugs);
    glm::vec4 rects[SurfacePattern::MaxRugs]{};
    glm::vec3 colors[SurfacePattern::MaxRugs]{};
    for (int i = 0; i < rugs; ++i) {
        const SurfaceRug& rug = pattern.rugs[static_cast<size_t>(i)];
        rects[i] = {rug.center, rug.halfSize};
        colors[i] = glm::vec3(rug.color);
    }
    // Both arrays go up whole, with unused entries zero; uRugCount stops the shader from reading
    // them. The GLSL spells its array size and loop bound as 4, so changing MaxRugs means changing
    // those too.
    glUniform4fv(shader.Uniform("uRugRects[0]"), SurfacePattern::MaxRugs, glm::value_ptr(rects[0]));
    glUniform3fv(shader.Uniform("uRugColors[0]"), SurfacePattern::MaxRugs, glm::value_ptr(colors[0]));
}

void LitPass::Draw(const InstanceBatches& batches, const FrameDrawLists& frame, MeshBufferCache& meshes,
                   RenderStats& stats, const SurfacePattern& pattern) {
    if (batches.Batches().empty()) return;
    const LightingSettings& light = frame.lighting;
    shader.Use();
    glUniformMatrix4fv(shader.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
    // Normalising a zero vector would divide by zero and spread NaN through the lighting, so a
    // missing direction becomes straight down. The vector points the way the light travels; the
    // shader negates it to face the light.
    const glm::vec3 direction =
        glm::length(light.lightDirection) > 0.0f ? glm::normalize(light.lightDirection) : glm::vec3(0, -1, 0);
    glUniform3fv(shader.Uniform("uLightDirection"), 1, glm::value_ptr(direction));
    glUniform3fv(shader.Uniform("uLightColor"), 1, glm::value_ptr(light.lightColor));
    glUniform1f(shader.Uniform("uLightIntensity"), light.lightIntensity);
    glUniform3fv(shader.Uniform("uSkyAmbient"), 1, glm::value_ptr(light.skyAmbient));
    glUniform3fv(shader.Uniform("uGroundAmbient"), 1, glm::value_ptr(light.groundAmbient));
    glUniform3fv(shader.Uniform("uFogColor"), 1, glm::value_ptr(light.fogColor));
    glUniform1f(shader.Uniform("uFloorHeight"), light.floorHeight);
    // The shader divides by the fog depth, and smoothstep is undefined when its two edges are
    // equal, so neither this nor the contact height may reach zero.
    glUniform1f(shader.Uniform("uFogDepth"), std::max(light.fogDepth, MinFogDepth));
    glUniform1f(shader.Uniform("uContactShade"), std::clamp(light.contactShade, 0.0f, 1.0f));
    glUniform1f(shader.Uniform("uContactHeight"), std::max(light.contactHeight, MinFogDepth));
    // Sent on every draw, even for the default pattern, since the kind set by a previous patterned
    // draw would otherwise still apply.
    SetPattern(pattern);
    batcher.Draw(batches, meshes, stats);
}

}  // namespace engine
