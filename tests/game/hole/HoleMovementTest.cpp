#include <gtest/gtest.h>

#include <cmath>

#include "game/core/HoleBackendEvents.h"
#include "game/core/HoleGameplayEvents.h"
#include "game/core/HoleUIEvents.h"
#include "game/hole/CutFloor.h"
#include "game/hole/HoleArrow.h"
#include "game/hole/HoleMovement.h"
#include "game/hole/RoomLook.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/hole/HoleSceneFixture.h"

namespace {

using testing_support::HoleSceneFixture;

// The arrow's turn about its local z axis, in degrees within (-180, 180].
float ArrowDegrees(const engine::GameObject& arrow) {
    // For a turn about z, q.z and q.w are the sine and cosine of half the angle, so the arctangent
    // is doubled. A quaternion and its negative mean the same turn but can give 270 and -90
    // degrees; the wrapping below brings both to -90, and turns exactly -180 into 180.
    const glm::quat q = arrow.GetTransform().LocalRotation();
    float degrees = glm::degrees(2.0f * std::atan2(q.z, q.w));
    while (degrees > 180.0f) degrees -= 360.0f;
    while (degrees <= -180.0f) degrees += 360.0f;
    return degrees;
}

struct ArrowCase {
    const char* name;
    glm::vec2 drag;  // screen pixels, y up
    // Counter-clockwise is positive and up is zero, so a push to the right gives -90.
    float degrees;
};

class ArrowTest : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(ArrowTest, PointsWhereTheStickPushes) {
    HoleSceneFixture scene(HoleSceneFixture::Unreachable());
    engine::GameObject* arrow = &scene.World().FindObjectOfType<game::HoleArrow>()->Arrow();
    EXPECT_FALSE(arrow->ActiveSelf());  // at rest the arrow is hidden
    scene.Press();
    scene.Drag(GetParam().drag);
    scene.StepSeconds(0.1f);
    ASSERT_TRUE(arrow->ActiveSelf());
    EXPECT_NEAR(ArrowDegrees(*arrow), GetParam().degrees, 0.5f);
    scene.Release();
    scene.StepSeconds(0.05f);
    EXPECT_FALSE(arrow->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Cases, ArrowTest,
                         ::testing::Values(ArrowCase{"up", {0, 200}, 0.0f}, ArrowCase{"right", {200, 0}, -90.0f},
                                           ArrowCase{"left", {-200, 0}, 90.0f}, ArrowCase{"down", {0, -200}, 180.0f},
                                           ArrowCase{"up_left", {-200, 200}, 45.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ClampCase {
    const char* name;
    glm::vec3 start;
    glm::vec2 drag;
    float frameSeconds;
    // Whether this axis may change in the measured frame; a blocked axis must not hold back the
    // other.
    bool xMoves;
    bool zMoves;
};

class ClampTest : public ::testing::TestWithParam<ClampCase> {};

// One frame of movement from a chosen spot: each axis is judged by where its move would end.
TEST_P(ClampTest, EachAxisStopsAtTheBoundOnItsOwn) {
    const ClampCase& c = GetParam();
    HoleSceneFixture scene(HoleSceneFixture::Unreachable());
    engine::Transform& hole = scene.Hole().GetTransform();
    engine::Transform& rig = scene.World().FindObjectByName("Hole camera rig")->GetTransform();
    scene.Press();
    scene.Drag(c.drag);
    scene.StepSeconds(0.02f, 0.02f);  // the finger lands; the stick is held from now on
    // Placed after the stick is held, so movement in the landing frame does not count towards the
    // measured one.
    hole.SetLocalPosition(c.start);
    // Read after the hole has been placed, so the jump to the start cannot count as camera
    // movement.
    const glm::vec3 rigBefore = rig.Position();
    scene.World().Step(c.frameSeconds);
    const glm::vec3 moved = hole.LocalPosition() - c.start;
    const glm::vec3 rigMoved = rig.Position() - rigBefore;
    EXPECT_EQ(std::abs(moved.x) > 1e-4f, c.xMoves) << moved.x;
    EXPECT_EQ(std::abs(moved.z) > 1e-4f, c.zMoves) << moved.z;
    // The camera rig must copy the hole's actual movement, blocked axes included; comparing
    // differences leaves its offset out of it.
    EXPECT_NEAR(rigMoved.x, moved.x, 1e-4f);
    EXPECT_NEAR(rigMoved.z, moved.z, 1e-4f);
}

// The back-edge cases show that the end of the move decides, not its start. A straight push covers
// 3.5 * 0.04 = 0.14 m: from -30.5 it would end at -30.36, still outside, so the hole stays; from
// -30.1 it ends at -29.96, inside, so the move is allowed.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClampTest,
    // Frames of LongFrame seconds, the longest the hole moves in one piece (0.14 m at full deflection).
    ::testing::Values(
        ClampCase{"slides_along_the_right_edge", {39.95f, 0, 0}, {200, 200}, 0.04f, false, true},
        ClampCase{"free_in_the_middle", {0, 0, 0}, {200, 200}, 0.04f, true, true},
        ClampCase{"top_edge_blocks_z_only", {0, 0, 119.95f}, {-200, 200}, 0.04f, true, false},
        ClampCase{
            "beyond_the_back_edge_a_short_move_stays_out", {0, 0, -30.5f}, {0, 200}, 0.04f, false, false},
        ClampCase{
            "beyond_the_back_edge_a_long_move_comes_back", {0, 0, -30.1f}, {0, 200}, 0.04f, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct WallCase {
    const char* name;
    glm::vec2 drag;
    float holeScale;
};

class WallTest : public ::testing::TestWithParam<WallCase> {};

// The walls stand a few metres past the outermost item, far nearer than the play area's bounds: steered at a
// wall for long enough, the hole stops with its rim against it, however large the hole has grown.
TEST_P(WallTest, TheRimStopsAtTheRoomsWalls) {
    const WallCase& c = GetParam();
    HoleSceneFixture scene(HoleSceneFixture::Unreachable());
    const game::RoomBounds walls = scene.World().FindObjectOfType<game::RoomLook>()->Shown().bounds;
    ASSERT_LT(walls.halfWidth, game::HoleMovement::BoundaryX);
    engine::Transform& hole = scene.Hole().GetTransform();
    hole.SetLocalScale(glm::vec3(c.holeScale));
    scene.Press();
    scene.Drag(c.drag);
    scene.StepSeconds(15.0f);
    const glm::vec3 position = hole.LocalPosition();
    const float rim = 1.1f * c.holeScale;  // the ring drawn just outside the unit opening
    EXPECT_LE(std::abs(position.x) + rim, walls.halfWidth + 1e-3f) << position.x;
    EXPECT_LE(position.z + rim, walls.front + 1e-3f) << position.z;
    const float nearestWallGap =
        std::min(walls.halfWidth - std::abs(position.x) - rim, walls.front - position.z - rim);
    EXPECT_LT(nearestWallGap, 0.2f) << "the hole stopped short of every wall";
}

INSTANTIATE_TEST_SUITE_P(Cases, WallTest,
                         ::testing::Values(WallCase{"right", {200, 0}, 1.0f}, WallCase{"left", {-200, 0}, 1.0f},
                                           WallCase{"far", {0, 200}, 1.0f}, WallCase{"far_right", {200, 200}, 1.0f},
                                           WallCase{"grown_right", {200, 0}, 3.0f},
                                           WallCase{"grown_far_left", {-200, 200}, 3.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A hole that grows with its rim against a wall ends up past where its centre may go; it must not be stuck there.
TEST(HoleMovementTest, AHoleGrownAgainstAWallMovesBackIntoTheRoom) {
    HoleSceneFixture scene(HoleSceneFixture::Unreachable());
    const game::RoomBounds walls = scene.World().FindObjectOfType<game::RoomLook>()->Shown().bounds;
    engine::Transform& hole = scene.Hole().GetTransform();
    scene.Press();
    scene.Drag({-200, 200});
    scene.StepSeconds(0.02f, 0.02f);  // the finger lands; the stick is held from now on
    const glm::vec3 start{walls.halfWidth - 1.1f, 0.0f, walls.front - 1.1f};  // the rim touching two walls
    hole.SetLocalPosition(start);
    hole.SetLocalScale(glm::vec3(2.0f));
    scene.StepSeconds(0.5f);
    EXPECT_LT(hole.LocalPosition().x, start.x - 0.5f);
    EXPECT_LT(hole.LocalPosition().z, start.z + 1e-4f);  // the far wall stops the upward half of the push
}

TEST(HoleMovementTest, FirstTutorialKeepsTheHoleInItsNarrowBounds) {
    HoleSceneFixture scene(HoleSceneFixture::Unreachable(), 0);
    scene.ClosePopUp();
    scene.Press();
    scene.Drag({200, 200});
    scene.StepSeconds(6.0f);
    const glm::vec3 position = scene.Hole().GetTransform().LocalPosition();
    EXPECT_LE(position.x, 5.0f);
    // The lower limits matter as much as the upper ones: without them a hole that never moved
    // would pass. Together they show that it was driven up to both bounds and held there.
    EXPECT_GT(position.x, 4.5f);
    EXPECT_LE(position.z, 11.0f);
    EXPECT_GT(position.z, 10.5f);
}

struct SpeedCase {
    const char* name;
    int sizeUps;
    int upgrades;
    int savedLevel;
    // The base is 3.5. Size-ups add 0.5, then 15% more each time: 0.5 + 0.575 + 0.66125 + 0.76044
    // brings four of them to 5.99669. An upgrade or a saved level adds a flat 1, so two size-ups
    // and an upgrade make 3.5 + 1.075 + 1 = 5.575.
    float speed;
};

class SpeedTest : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(SpeedTest, GrowsWithSizeUpsUpgradesAndTheSavedLevel) {
    testing_support::TestWorld test;
    auto& movement = test.world.CreateObject("hole").AddComponent<game::HoleMovement>();
    // Raised after the component exists, so that it is there to hear the event. No frame is
    // stepped: the speed must follow the events at once.
    game::HoleBackendEvents::SpeedLoadEvent(GetParam().savedLevel);
    for (int i = 0; i < GetParam().sizeUps; ++i) game::HoleGameplayEvents::SizeUpEvent();
    for (int i = 0; i < GetParam().upgrades; ++i) game::HoleUIEvents::SpeedUpgradeEvent();
    EXPECT_NEAR(movement.CurrentSpeed(), GetParam().speed, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpeedTest,
                         ::testing::Values(SpeedCase{"fresh", 0, 0, 0, 3.5f}, SpeedCase{"one_size_up", 1, 0, 0, 4.0f},
                                           SpeedCase{"four_size_ups", 4, 0, 0, 5.99669f},
                                           SpeedCase{"two_size_ups_and_an_upgrade", 2, 1, 0, 5.575f},
                                           SpeedCase{"saved_level_two", 0, 0, 2, 5.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HoleMovementTest, WithoutAJoystickItWarnsOnceAndStays) {
    testing_support::TestWorld test;
    game::HoleMovement* movement = nullptr;
    {
        engine::World::Batch batch(test.world);  // the hole finds (no) joystick once everything exists
        movement = &test.world.CreateObject("hole").AddComponent<game::HoleMovement>();
    }
    test.StepFrames(10, 0.02f);
    // Counted after ten frames, so a warning repeated on each frame would fail.
    EXPECT_EQ(test.log.Count(engine::LogLevel::Warning,
                             "no joystick found. there will be no way to move the hole. please add a joystick to the scene."),
              1);
    EXPECT_EQ(movement->GetTransform().LocalPosition(), glm::vec3(0.0f));
}

TEST(HoleMovementTest, EveryStepOfAGrowthTweenRecutsTheFloorWithTheScaleOfThatStep) {
    HoleSceneFixture scene({});
    game::HoleMovement& hole = scene.Hole();
    const game::CutFloor& floor = scene.Floor();
    scene.StepSeconds(0.1f, 0.02f);
    game::HoleGameplayEvents::SizeUpEvent();
    float previousScale = hole.GetTransform().LocalScale().x;
    std::uint64_t previousRevision = floor.Revision();
    int cuts = 0;
    for (int frame = 0; frame < 20; ++frame) {
        // Read before the step, because the tween writes a newer scale after the physics step has
        // cut the floor. Comparing the opening with the scale found afterwards would be one frame
        // off.
        const float scaleAtStep = hole.GetTransform().LocalScale().x;
        scene.World().Step(0.02f);  // one physics step per frame, then the tween writes the scale
        // A step cuts exactly when the tween has changed the scale since the last cut.
        EXPECT_EQ(floor.Revision(), previousRevision + (scaleAtStep != previousScale ? 1 : 0)) << frame;
        const auto& opening = floor.Opening();
        const glm::vec3 centre = hole.GetTransform().Position();
        ASSERT_FALSE(opening.empty());
        // The outline's first point lies at distance 1 from the hole's centre before scaling, so
        // its distance in the opening equals the scale of the cut.
        EXPECT_NEAR(glm::distance(opening[0], glm::vec2(centre.x, centre.z)), scaleAtStep, 1e-4f) << frame;
        // Both parts belong to the condition: previousScale holds the scale of the last cut, not
        // of the last frame, and moves on only when a new cut was made.
        if (floor.Revision() != previousRevision) ++cuts, previousScale = scaleAtStep;
        previousRevision = floor.Revision();
    }
    // Without this, a scale that jumped straight to its final value would pass the checks in the
    // loop.
    EXPECT_GE(cuts, 10);  // the tween's steps each reached the floor
    // Twenty frames of 0.02 s give the tween 0.4 s, by which time it must have reached its final
    // scale.
    EXPECT_NEAR(hole.GetTransform().LocalScale().x, 1.3f, 1e-4f);
}

}  // namespace
