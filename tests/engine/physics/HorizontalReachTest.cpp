#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/ColliderPart.h"

namespace {

using engine::ColliderPart;
using engine::PrimitiveShape;

// The opening a piece needs is set by its corners and rims, not its half width: a 2 x 2 box needs a radius of
// its half diagonal, though it is only 1 wide either way from its middle.
TEST(HorizontalReachTest, APieceReachesAsFarAsItsCornersAndRims) {
    const glm::quat quarterOnZ = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    const glm::quat eighthOnY = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
    const struct {
        const char* what;
        ColliderPart part;
        float reach;
    } cases[] = {
        {"box", {PrimitiveShape::Box, {0, 1, 0}, {2, 2, 2}, {}}, std::sqrt(2.0f)},
        {"box off the axis", {PrimitiveShape::Box, {1, 0, 0}, {2, 1, 2}, {}}, std::sqrt(5.0f)},
        {"box turned about y", {PrimitiveShape::Box, {0, 0, 0}, {2, 1, 2}, eighthOnY}, std::sqrt(2.0f)},
        {"upright cylinder off the axis", {PrimitiveShape::Cylinder, {1, 0.5f, 0}, {1, 1, 1}, {}}, 1.5f},
        {"cylinder lying along x", {PrimitiveShape::Cylinder, {0, 0.5f, 0}, {1, 4, 1}, quarterOnZ}, 2.5f},
        {"sphere", {PrimitiveShape::Sphere, {0, 3, -2}, {1, 1, 1}, {}}, 2.5f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(engine::HorizontalReach({c.part}, glm::vec3(1.0f)), c.reach, 1e-4f) << c.what;
        EXPECT_NEAR(engine::HorizontalReach({c.part}, glm::vec3(2.0f)), 2.0f * c.reach, 1e-4f) << c.what;
    }
    EXPECT_NEAR(engine::HorizontalReach({cases[0].part, cases[3].part}, glm::vec3(1.0f)), 1.5f, 1e-4f)
        << "the farthest part counts";
    EXPECT_EQ(engine::HorizontalReach({}, glm::vec3(1.0f)), 0.0f);
}

}  // namespace
