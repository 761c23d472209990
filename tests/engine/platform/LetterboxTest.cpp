#include <gtest/gtest.h>

#include "engine/platform/Letterbox.h"

namespace {

// Portrait surfaces are used whole; landscape ones show a centred 9:16 strip with bars of equal width.
TEST(LetterboxTest, LandscapeSurfacesShowACentredPortraitStrip) {
    struct Case {
        glm::ivec2 drawable, origin, size;
    };
    const Case cases[] = {
        {{540, 960}, {0, 0}, {540, 960}},      {{1080, 1080}, {0, 0}, {1080, 1080}},
        {{1280, 720}, {437, 0}, {406, 720}},  // 405 wide by aspect, one more for even bars
        {{1920, 1080}, {656, 0}, {608, 1080}}, {{1921, 1080}, {657, 0}, {607, 1080}},
    };
    for (const Case& c : cases) {
        const engine::Letterbox box = engine::Letterbox::Fit(c.drawable);
        EXPECT_EQ(box.origin, c.origin) << c.drawable.x << "x" << c.drawable.y;
        EXPECT_EQ(box.size, c.size) << c.drawable.x << "x" << c.drawable.y;
        EXPECT_EQ(box.size + 2 * box.origin, c.drawable) << "bars of equal width";
    }
}

}  // namespace
