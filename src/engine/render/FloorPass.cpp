/*
 * Draws each patterned floor by extending the shared lit shader with a procedural pattern, a rug
 * image and a flat colour outside an inner rectangle. Draw first gets the slot's rug texture from
 * RugsFor, which bakes a new one only when the rugs differ from those last baked there, then sets
 * the uniforms and hands the batches to the batcher. The textures belong to this object and live
 * until it is destroyed, so a GL context must be current throughout.
 */
#include "engine/render/FloorPass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "engine/render/LitShading.h"
#include "engine/render/RugImage.h"

namespace engine {
namespace {

// Follows FragmentHead, which supplies the inputs, fragColor and Shade. The seam distance
// abs(fract(q + 0.5) - 0.5) is how far q lies from the nearest whole number: 2.9 gives 0.1. Rug
// colour is added without multiplying by its alpha, so the image must hold premultiplied colour.
// The outside colour skips Shade and so gets neither light nor fog.
const char* const FragmentMain = R"(
uniform int uPatternKind;  // 0 none, 1 planks, 2 tiles, 3 checks
uniform vec3 uPatternLine;
uniform float uPatternCell;
uniform sampler2D uRugs;
uniform vec4 uRugArea;  // min x, min z, 1 / width, 1 / depth; zero for no rugs
uniform vec4 uInside;  // min x, min z, max x, max z; min above max for none
uniform vec3 uOutsideColor;

float Hash(float n) { return fract(sin(n * 12.9898) * 43758.5453); }

// How much of a seam of the given half width lies at distance d from it, smoothed over one pixel.
float Seam(float d, float halfWidth, float pixel) { return 1.0 - smoothstep(halfWidth - pixel, halfWidth + pixel, d); }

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
    vec2 p = vWorldPosition.xz;
    // Derivatives and the texture read come first, while control flow is still uniform.
    vec2 worldPixel = fwidth(p);
    vec2 rugUv = (p - uRugArea.xy) * uRugArea.zw;
    vec4 rug = uRugArea.z > 0.0 ? texture(uRugs, rugUv) : vec4(0.0);
    // The image's smaller mipmaps blur its rugs into its clamped edge: nothing lies beyond it.
    rug *= float(all(greaterThanEqual(rugUv, vec2(0.0))) && all(lessThanEqual(rugUv, vec2(1.0))));
    if (uInside.x <= uInside.z && any(bvec4(lessThan(p, uInside.xy), greaterThan(p, uInside.zw)))) {
        fragColor = vec4(uOutsideColor, 1.0);
        return;
    }
    vec3 albedo = Pattern(p, vAlbedo, worldPixel);
    fragColor = Shade(albedo * (1.0 - rug.a) + rug.rgb);
}
)";

constexpr int RugTextureUnit = 0;

}  // namespace

// The joined source is a temporary that lives only until the shader's constructor returns.
FloorPass::FloorPass()
    : shader("floor", LitShading::VertexSource, (std::string(LitShading::FragmentHead) + FragmentMain).c_str()) {}

FloorPass::~FloorPass() {
    // RugTexture has no destructor of its own, so the vector can copy entries as it grows without
    // deleting their textures. Slots that never had a rug image keep id 0.
    for (const RugTexture& texture : rugTextures)
        if (texture.id) glDeleteTextures(1, &texture.id);
}

const FloorPass::RugTexture& FloorPass::RugsFor(const SurfacePattern& pattern, size_t slot) {
    // Growing the vector can move its entries, so a reference returned earlier must not be used
    // after a call with a higher slot.
    if (slot >= rugTextures.size()) rugTextures.resize(slot + 1);
    RugTexture& texture = rugTextures[slot];
    // The clamp keeps begin() + count inside the fixed array, whatever count the pattern carries.
    const int count = std::clamp(pattern.rugCount, 0, SurfacePattern::MaxRugs);
    const auto end = pattern.rugs.begin() + count;
    // A new slot has count -1, which no clamped count equals, so its first call goes on to bake
    // even with no rugs. Pattern kind, colours and cell size are not compared: they reach the
    // shader as uniforms on each draw.
    if (count == texture.rugCount && std::equal(pattern.rugs.begin(), end, texture.rugs.begin())) return texture;
    texture.rugCount = count;
    std::copy(pattern.rugs.begin(), end, texture.rugs.begin());
    const RugImage image = RugImage::Bake(pattern);
    if (image.IsEmpty()) {
        // A zero area makes the shader skip the rug lookup. Any existing texture is kept, to be
        // refilled when rugs return.
        texture.area = glm::vec4(0.0f);
        return texture;
    }
    if (!texture.id) glGenTextures(1, &texture.id);
    // This binds on whichever texture unit is active; Draw binds the texture again on the unit the
    // shader reads.
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    // Mipmapped: a rug's edge seen far off or at a slant neither flickers nor breaks into stairs.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Reciprocals let the shader multiply: with minimum x -2 and width 4, world x 1 becomes (1 +
    // 2) * 0.25 = 0.75 across the image.
    texture.area = {image.areaMin, 1.0f / image.areaSize.x, 1.0f / image.areaSize.y};
    return texture;
}

// The uniforms go to the program in use, so Draw calls this after shader.Use().
void FloorPass::SetPattern(const SurfacePattern& pattern) {
    // The enum's values must match the kind numbers tested in the shader.
    glUniform1i(shader.Uniform("uPatternKind"), static_cast<int>(pattern.kind));
    const bool edged =
        pattern.insideMin.x <= pattern.insideMax.x && pattern.insideMin.y <= pattern.insideMax.y;
    // The shader tests only x for an inverted rectangle, so one inverted in z alone is replaced
    // here by one inverted in both.
    const glm::vec4 inside = edged ? glm::vec4(pattern.insideMin, pattern.insideMax) : glm::vec4(1, 1, -1, -1);
    glUniform4fv(shader.Uniform("uInside"), 1, glm::value_ptr(inside));
    glUniform3fv(shader.Uniform("uOutsideColor"), 1, glm::value_ptr(glm::vec3(pattern.outsideColor)));
    glUniform3fv(shader.Uniform("uPatternLine"), 1, glm::value_ptr(glm::vec3(pattern.lineColor)));
    // The shader raises this to at least 0.05. A plank is one cell wide and five long: 0.5 gives
    // boards of 0.5 by 2.5 world units.
    glUniform1f(shader.Uniform("uPatternCell"), pattern.cellSize);
}

void FloorPass::Draw(const PatternedDraw& draw, size_t slot, const FrameDrawLists& frame, MeshBufferCache& meshes,
                     RenderStats& stats) {
    if (draw.batches.Batches().empty()) return;
    // Done before the texture is bound below, since a bake changes the texture binding itself.
    const RugTexture& rugs = RugsFor(draw.pattern, slot);
    shader.Use();
    LitShading::SetUniforms(shader, frame);
    SetPattern(draw.pattern);
    glUniform4fv(shader.Uniform("uRugArea"), 1, glm::value_ptr(rugs.area));
    glUniform1i(shader.Uniform("uRugs"), RugTextureUnit);
    glActiveTexture(GL_TEXTURE0 + RugTextureUnit);
    glBindTexture(GL_TEXTURE_2D, rugs.id);
    batcher.Draw(draw.batches, meshes, stats);
}

}  // namespace engine
