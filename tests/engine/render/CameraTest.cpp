/*
 * Checks how a camera under a parent object turns world points into screen pixels with depth, and
 * a screen point back into a ray.
 */
#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace {

TEST(CameraTest, ProjectsWithXRightAndZForwardIgnoringParentScale) {
    // Projection depends on this size: the middle of the view is (270, 480).
    engine::Screen::SetSize(540, 960);
    engine::World world;
    engine::GameObject& rig = world.CreateObject("rig");
    engine::GameObject& cameraObject = world.CreateObject("camera", &rig.GetTransform());
    auto& camera = cameraObject.AddComponent<engine::Camera>();

    const glm::vec3 ahead = camera.WorldToScreenPoint({0, 0, 10});
    EXPECT_NEAR(ahead.x, 270.0f, 1e-3f);
    EXPECT_NEAR(ahead.y, 480.0f, 1e-3f);
    // z is the distance ahead in world units, so it turns negative behind the camera.
    EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
    EXPECT_GT(camera.WorldToScreenPoint({1, 0, 10}).x, 270.0f);  // +x shows on the right
    EXPECT_GT(camera.WorldToScreenPoint({0, 1, 10}).y, 480.0f);  // +y shows higher
    EXPECT_LT(camera.WorldToScreenPoint({0, 0, -10}).z, 0.0f);   // behind the camera

    rig.GetTransform().SetLocalScale(glm::vec3(3.0f));
    const glm::vec3 scaled = camera.WorldToScreenPoint({1, 0, 10});
    // Back to 1 before the next projection, which is the unscaled reference.
    rig.GetTransform().SetLocalScale(glm::vec3(1.0f));
    EXPECT_NEAR(scaled.x, camera.WorldToScreenPoint({1, 0, 10}).x, 1e-3f);

    const engine::Ray ray = camera.ScreenPointToRay({270.0f, 480.0f});
    EXPECT_NEAR(ray.direction.z, 1.0f, 1e-4f);
}

}  // namespace
