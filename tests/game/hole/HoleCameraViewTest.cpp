#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/platform/InterfaceColumn.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/hole/HoleCameraView.h"
#include "game/hole/HoleMovement.h"
#include "game/hole/HoleSceneFixture.h"
#include "game/hole/RoomLook.h"
#include "game/hole/RoomWalls.h"

namespace {

struct Shape {
    const char* name;
    glm::ivec2 drawable;
};
constexpr Shape PortraitShapes[] = {
    {"4:3 tablet", {1536, 2048}}, {"16:9 phone", {1080, 1920}}, {"20:9 phone", {1080, 2400}},
    {"20:9 large", {1440, 3200}}, {"small window", {540, 960}},
};
constexpr Shape LandscapeShapes[] = {{"landscape window", {2400, 1080}}, {"tablet turned", {2048, 1536}}};

void ShowOn(testing_support::HoleSceneFixture& scene, glm::ivec2 drawable) {
    const engine::InterfaceColumn column = engine::InterfaceColumn::Fit(drawable);
    engine::Screen::SetSize(column.size.x, column.size.y);
    engine::Screen::SetOrigin(column.origin.x, column.origin.y);
    scene.StepSeconds(0.05f);
}

void RestoreScreen() {
    engine::Screen::SetSize(540, 960);
    engine::Screen::SetOrigin(0, 0);
}

// The room is the level's own (level 2's); the items only keep the level going.
std::vector<game::ItemPlacement> WideRoom() { return testing_support::HoleSceneFixture::Unreachable(); }

// Where a ray of the view ends, if it ends on the room: on the floor between the walls, or on a wall below its
// top. Rays escaping over a wall, past the room's open side or upwards end in the sky.
bool EndsInTheRoom(const engine::Ray& ray, const game::RoomBounds& room) {
    if (ray.direction.y >= 0.0f) return false;
    float wall = std::numeric_limits<float>::max();
    if (ray.direction.x != 0.0f)
        wall = ((ray.direction.x > 0.0f ? room.halfWidth : -room.halfWidth) - ray.origin.x) / ray.direction.x;
    if (ray.direction.z > 0.0f) wall = std::min(wall, (room.front - ray.origin.z) / ray.direction.z);
    const float floor = -ray.origin.y / ray.direction.y;
    const float end = std::min(wall, floor);
    const glm::vec3 at = ray.origin + ray.direction * end;
    return at.z >= room.back && at.y < game::RoomWalls::Height;
}

// Wherever the hole goes in its room, grown or not, on every screen shape: every ray of the view points below
// level and ends on the floor or a wall of the room, so no frame of a level shows the sky.
TEST(HoleCameraViewTest, EveryRayOfTheViewEndsInTheRoomWhereverTheHoleGoes) {
    std::vector<Shape> shapes(std::begin(PortraitShapes), std::end(PortraitShapes));
    shapes.insert(shapes.end(), std::begin(LandscapeShapes), std::end(LandscapeShapes));
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        testing_support::HoleSceneFixture scene(WideRoom());
        ShowOn(scene, shape.drawable);
        const game::RoomBounds room = scene.World().FindObjectOfType<game::RoomLook>()->Shown().bounds;
        ASSERT_GE(room.halfWidth, game::RoomBounds::MinHalfWidth);
        engine::Camera* camera = engine::Camera::Main(scene.World());
        ASSERT_NE(camera, nullptr);
        engine::Transform& rig = *camera->GetTransform().Parent();
        const glm::vec2 surface(engine::Screen::SurfaceWidth(), engine::Screen::SurfaceHeight());
        const glm::vec2 origin(engine::Screen::OriginX(), engine::Screen::OriginY());
        int rays = 0;
        for (float rigScale : {1.0f, 2.5f})
            for (float x : {0.0f, room.halfWidth - 1.0f, -room.halfWidth + 1.0f})
                for (float z : {-game::HoleMovement::BoundaryDown, 0.0f, room.front - 1.0f}) {
                    rig.SetLocalPosition({x, 0.0f, z});
                    rig.SetLocalScale(glm::vec3(rigScale));
                    for (int i = 0; i <= 8; ++i)
                        for (int j = 0; j <= 8; ++j) {
                            const glm::vec2 pixel = glm::vec2(i, j) / 8.0f * surface - origin;
                            ++rays;
                            EXPECT_TRUE(EndsInTheRoom(camera->ScreenPointToRay(pixel), room))
                                << "the hole at (" << x << ", " << z << "), rig scale " << rigScale
                                << ": the view's point (" << i << ", " << j << ") of 8 sees the sky";
                        }
                }
        EXPECT_EQ(rays, 2 * 3 * 3 * 81);
    }
    RestoreScreen();
}

// The hole's width on the floor across its own row of the screen, in world units.
float FloorAcrossRow(const engine::Camera& camera, float row) {
    const float left = -static_cast<float>(engine::Screen::OriginX());
    const float right = static_cast<float>(engine::Screen::Width() + engine::Screen::OriginX());
    glm::vec3 ends[2];
    int index = 0;
    for (float x : {left, right}) {
        const engine::Ray ray = camera.ScreenPointToRay({x, row});
        ends[index++] = ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
    }
    return glm::length(ends[1] - ends[0]);
}

// On a phone the hole starts low on the screen, over the upgrade cards, with the floor ahead of it filling the
// rest, and the floor across its row is narrow enough that the hole at its base speed crosses it in two to three
// seconds; a tablet or a landscape window sees more across from the same distance.
TEST(HoleCameraViewTest, TheHoleSitsLowAndCrossesTheFloorAcrossItsRowInTwoToThreeSeconds) {
    for (const Shape& shape : PortraitShapes) {
        SCOPED_TRACE(shape.name);
        testing_support::HoleSceneFixture scene(WideRoom());
        ShowOn(scene, shape.drawable);
        const engine::Camera* camera = engine::Camera::Main(scene.World());
        ASSERT_NE(camera, nullptr);
        const glm::vec3 hole = camera->WorldToScreenPoint(scene.Hole().GetTransform().Position());
        const float height = static_cast<float>(engine::Screen::Height());
        EXPECT_NEAR(hole.y / height, game::HoleCameraView::HoleHeight, 0.01f);
        const float seconds = FloorAcrossRow(*camera, hole.y) / game::HoleMovement::InitialMovementSpeed;
        EXPECT_GE(seconds, 2.0f);
        EXPECT_LE(seconds, 3.0f);
    }
    for (const Shape& shape : LandscapeShapes) {
        SCOPED_TRACE(shape.name);
        testing_support::HoleSceneFixture scene(WideRoom());
        ShowOn(scene, shape.drawable);
        const engine::Camera* camera = engine::Camera::Main(scene.World());
        const glm::vec3 hole = camera->WorldToScreenPoint(scene.Hole().GetTransform().Position());
        EXPECT_NEAR(hole.y / static_cast<float>(engine::Screen::Height()), game::HoleCameraView::HoleHeight, 0.01f);
        EXPECT_NEAR(hole.x, static_cast<float>(engine::Screen::Width()) * 0.5f, 1.0f) << "in the column's middle";
        EXPECT_GT(FloorAcrossRow(*camera, hole.y), game::HoleCameraView::HoleRowWidth * 1.3f) << "more across";
    }
    RestoreScreen();
}

}  // namespace

#include "game/core/HoleBackendEvents.h"

namespace {

// What a level does that starts the hole at a point of its own: it moves the hole once the save is loaded,
// before the first frame.
struct StartPoint {
    engine::World* world = nullptr;
    void Place() { world->FindObjectOfType<game::HoleMovement>()->GetTransform().SetLocalPosition({6.0f, 0.0f, -8.0f}); }
};

// The rig stands over a hole that the level put at its start point, so the hole is framed from the first frame.
TEST(HoleCameraViewTest, AHoleStartingAtTheLevelsStartPointIsFramedFromTheFirstFrame) {
    StartPoint start;
    testing_support::HoleSceneFixture scene(WideRoom(), 2, 0, 0.0f, [&start](engine::World& world) {
        start.world = &world;
        game::HoleBackendEvents::OnSavesLoad.Subscribe(&start, &StartPoint::Place);
    });
    game::HoleBackendEvents::OnSavesLoad.Unsubscribe(&start, &StartPoint::Place);
    const engine::Camera* camera = engine::Camera::Main(scene.World());
    ASSERT_NE(camera, nullptr);
    ASSERT_EQ(scene.Hole().GetTransform().Position(), glm::vec3(6.0f, 0.0f, -8.0f));
    const glm::vec3 hole = camera->WorldToScreenPoint(scene.Hole().GetTransform().Position());
    EXPECT_NEAR(hole.x, static_cast<float>(engine::Screen::Width()) * 0.5f, 1.0f);
    EXPECT_NEAR(hole.y / static_cast<float>(engine::Screen::Height()), game::HoleCameraView::HoleHeight, 0.01f);
}

}  // namespace
