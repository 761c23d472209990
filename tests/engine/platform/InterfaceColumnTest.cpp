#include <gtest/gtest.h>

#include "engine/platform/InterfaceColumn.h"

namespace {

// Portrait surfaces are the column whole; landscape ones keep a centred 9:16 column with equal sides.
TEST(InterfaceColumnTest, LandscapeSurfacesShowACentredPortraitStrip) {
    struct Case {
        glm::ivec2 drawable, origin, size;
    };
    const Case cases[] = {
        {{540, 960}, {0, 0}, {540, 960}},       // portrait: used whole
        {{1080, 1080}, {0, 0}, {1080, 1080}},   // square: used whole
        {{1280, 720}, {437, 0}, {406, 720}},    // 405 wide by aspect, one more for bars of equal width
        {{1920, 1080}, {656, 0}, {608, 1080}},  // 607.5 by aspect
        {{1921, 1080}, {657, 0}, {607, 1080}},  // an odd width
    };
    for (const Case& c : cases) {
        const engine::InterfaceColumn box = engine::InterfaceColumn::Fit(c.drawable);
        EXPECT_EQ(box.origin, c.origin) << c.drawable.x << "x" << c.drawable.y;
        EXPECT_EQ(box.size, c.size) << c.drawable.x << "x" << c.drawable.y;
        EXPECT_EQ(box.size + 2 * box.origin, c.drawable) << "sides of equal width";
    }
}

}  // namespace
