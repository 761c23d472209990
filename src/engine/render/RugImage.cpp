/*
 * Turns a pattern's rugs into one RGBA image together with the world rectangle it covers. Bake
 * bounds the rugs with a box, picks a resolution that fits the size limit, then asks RugAt for the
 * colour at the centre of every texel. Rows run from the low corner upwards, four bytes a texel.
 */
#include "engine/render/RugImage.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace engine {
namespace {

// Wide enough that the outermost texels, centred at least 1.5 texels beyond the rugs' box, lie
// past the half-texel edge smoothing and stay transparent.
constexpr int BorderTexels = 2;
constexpr float StripeOuter = 0.38f;  // world units inside a rug's edge where its lighter stripe begins
constexpr float StripeInner = 0.22f;  // and where it ends

// Needs edge0 and edge1 to differ, since it divides by their distance.
float SmoothStep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// The first rug that covers p (a rug lies over the ones after it), as premultiplied colour; transparent where
// none does. pixel is half a texel, over which edges are smoothed before the texture's filter smooths them again.
glm::vec4 RugAt(std::span<const SurfaceRug> rugs, glm::vec2 p, float pixel) {
    for (const SurfaceRug& rug : rugs) {
        // Negative inside the rug, zero on its edge. For halfSize (2, 1) and p 1.7 along x from
        // the centre, d is (-0.3, -1) and outside is -0.3, which falls within the lighter stripe.
        const glm::vec2 d = glm::abs(p - rug.center) - rug.halfSize;
        const float outside = std::max(d.x, d.y);
        const float cover = 1.0f - SmoothStep(-pixel, pixel, outside);
        if (cover <= 0.0f) continue;
        const float stripe = SmoothStep(-StripeOuter - pixel, -StripeOuter + pixel, outside) *
                             (1.0f - SmoothStep(-StripeInner - pixel, -StripeInner + pixel, outside));
        const glm::vec3 colour(rug.color);
        const glm::vec3 shown = glm::mix(colour, glm::mix(colour, glm::vec3(1.0f), 0.5f), stripe);
        return {shown * cover, cover};
    }
    return glm::vec4(0.0f);
}

}  // namespace

RugImage RugImage::Bake(const SurfacePattern& pattern) {
    RugImage image;
    const int count = std::clamp(pattern.rugCount, 0, SurfacePattern::MaxRugs);
    if (count == 0) return image;
    const std::span<const SurfaceRug> rugs(pattern.rugs.data(), static_cast<size_t>(count));
    // Inverted infinities let the first rug set both corners.
    glm::vec2 low(INFINITY), high(-INFINITY);
    for (const SurfaceRug& rug : rugs) {
        low = glm::min(low, rug.center - glm::abs(rug.halfSize));
        high = glm::max(high, rug.center + glm::abs(rug.halfSize));
    }
    if (!std::isfinite(low.x) || !std::isfinite(low.y) || !std::isfinite(high.x) || !std::isfinite(high.y))
        return image;
    // The floor on the extent keeps the division below from being by zero.
    const glm::vec2 extent = glm::max(high - low, glm::vec2(1e-3f));
    // A 10 by 5 area keeps 32 texels per unit and becomes 324 by 164 with borders; one 51 units
    // long drops to 1020 / 51 = 20 and becomes 1024 long.
    const float texelsPerUnit =
        std::min(TexelsPerUnit, static_cast<float>(MaxSide - 2 * BorderTexels) / std::max(extent.x, extent.y));
    const float texel = 1.0f / texelsPerUnit;
    image.width = static_cast<int>(std::ceil(extent.x * texelsPerUnit)) + 2 * BorderTexels;
    image.height = static_cast<int>(std::ceil(extent.y * texelsPerUnit)) + 2 * BorderTexels;
    image.areaMin = low - glm::vec2(static_cast<float>(BorderTexels) * texel);
    // Taken from the rounded-up texel counts, not from extent, so that texels stay square and
    // match the positions sampled below.
    image.areaSize = glm::vec2(image.width, image.height) * texel;
    image.rgba.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
    auto out = image.rgba.begin();
    for (int row = 0; row < image.height; ++row) {
        for (int column = 0; column < image.width; ++column) {
            const glm::vec2 p = image.areaMin + (glm::vec2(column, row) + 0.5f) * texel;
            const glm::vec4 rug = RugAt(rugs, p, 0.5f * texel);
            for (int channel = 0; channel < 4; ++channel)
                *out++ = static_cast<std::uint8_t>(std::lround(std::clamp(rug[channel], 0.0f, 1.0f) * 255.0f));
        }
    }
    return image;
}

}  // namespace engine
