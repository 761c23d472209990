/*
 * Bakes a SurfacePattern's rugs into a RugImage and reads single texels back at world positions.
 * TwoRugs gives overlapping rugs with known edges, and TexelAt finds a point's four bytes through
 * the area the image itself reports. The limits are covered too: no rugs, a huge rug and an
 * infinite one.
 */
#include "engine/render/RugImage.h"

#include <gtest/gtest.h>

namespace {

using engine::RugImage;
using engine::SurfacePattern;

glm::ivec4 TexelAt(const RugImage& image, glm::vec2 world) {
    // The point's share of the area picks the texel: with areaMin -1, areaSize 4 and width 8, x =
    // 0 gives 0.25 and column 2. Points must lie inside the area; at its far edge uv is 1, one
    // column too many.
    const glm::vec2 uv = (world - image.areaMin) / image.areaSize;
    const int column = static_cast<int>(uv.x * static_cast<float>(image.width));
    const int row = static_cast<int>(uv.y * static_cast<float>(image.height));
    const size_t offset = (static_cast<size_t>(row) * static_cast<size_t>(image.width) + static_cast<size_t>(column)) * 4;
    return {image.rgba[offset], image.rgba[offset + 1], image.rgba[offset + 2], image.rgba[offset + 3]};
}

SurfacePattern TwoRugs() {
    SurfacePattern pattern;
    pattern.rugs[0] = {{0.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.0f, 0.0f, 1.0f}};
    pattern.rugs[1] = {{1.5f, 0.0f}, {1.0f, 0.5f}, {0.0f, 0.0f, 1.0f, 1.0f}};
    pattern.rugCount = 2;
    return pattern;
}

TEST(RugImageTest, HoldsEachRugPremultipliedWithTheFirstOnTopAndNothingAround) {
    const RugImage image = RugImage::Bake(TwoRugs());
    ASSERT_FALSE(image.IsEmpty());
    ASSERT_EQ(image.rgba.size(), static_cast<size_t>(image.width * image.height * 4));
    struct Case {
        const char* where;
        glm::vec2 at;
        glm::ivec4 expected;
    };
    // The rugs overlap from x = 0.5 to 1. At 0.55 the first rug's edge is 0.45 away, so its plain
    // red is read and not the stripe 0.3 inside the edge.
    const Case cases[] = {
        {"the first rug's middle", {0.0f, 0.0f}, {255, 0, 0, 255}},
        {"where both lie", {0.55f, 0.0f}, {255, 0, 0, 255}},
        {"the second rug's middle", {1.5f, 0.0f}, {0, 0, 255, 255}},
        {"the first rug's stripe", {0.0f, 0.7f}, {255, 128, 128, 255}},
        {"beside the second rug", {1.5f, 0.8f}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(TexelAt(image, c.at), c.expected) << c.where;
    const glm::ivec4 corner{image.rgba[0], image.rgba[1], image.rgba[2], image.rgba[3]};
    EXPECT_EQ(corner, glm::ivec4(0)) << "a transparent border, so the clamped edge shows no rug";
}

TEST(RugImageTest, IsEmptyWithoutRugsAndStaysWithinItsSizeForHugeOnes) {
    EXPECT_TRUE(RugImage::Bake(SurfacePattern{}).IsEmpty());
    SurfacePattern huge;
    huge.rugs[0] = {{0.0f, 0.0f}, {500.0f, 20.0f}, glm::vec4(1.0f)};
    huge.rugCount = 1;
    const RugImage image = RugImage::Bake(huge);
    EXPECT_LE(image.width, RugImage::MaxSide);
    EXPECT_LE(image.height, RugImage::MaxSide);
    // The size limit must not crop the rug: all 2 * 500 = 1000 units stay covered, by larger
    // texels.
    EXPECT_GE(image.areaSize.x, 1000.0f);
    SurfacePattern broken = huge;
    broken.rugs[0].halfSize.x = INFINITY;
    EXPECT_TRUE(RugImage::Bake(broken).IsEmpty()) << "a rug of no finite size draws nothing";
}

}  // namespace
