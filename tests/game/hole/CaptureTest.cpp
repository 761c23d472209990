#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/core/HoleBackendEvents.h"
#include "game/hole/HoleIgnoreCollisions.h"
#include "game/hole/HoleMovement.h"
#include "game/hole/HoleSceneFixture.h"

namespace {

using testing_support::HoleSceneFixture;

float Height(engine::GameObject& object) { return object.GetTransform().Position().y; }

TEST(CaptureTest, ItemOverTheOpeningFallsAndIsCollectedExactlyOnce) {
    HoleSceneFixture scene({{"mug", {0.0f, 0.0f}, 0.0f}});
    engine::GameObject& mug = scene.ItemNamed("mug");
    scene.StepSeconds(2.5f);  // the won level ends and reloads 3.5 s after the catch
    EXPECT_EQ(scene.collectedPoints, std::vector<int>{1});
    EXPECT_FALSE(mug.ActiveSelf());  // fell past the switch-off depth
}

TEST(CaptureTest, ItemLargerThanTheOpeningRestsOnItsRim) {
    HoleSceneFixture scene({{"sofa", {0.0f, 0.0f}, 0.0f}});
    engine::GameObject& sofa = scene.ItemNamed("sofa");
    scene.StepSeconds(3.0f);
    EXPECT_TRUE(scene.collectedPoints.empty());
    EXPECT_GT(Height(sofa), -0.3f);
}

TEST(CaptureTest, ItemBesideTheHoleNeverFallsAndDoesNotCreep) {
    HoleSceneFixture scene({{"chair", {3.5f, 0.5f}, 20.0f}, {"book_stack", {-3.0f, 1.0f}, 0.0f}});
    engine::GameObject& chair = scene.ItemNamed("chair");
    const glm::vec3 start = chair.GetTransform().Position();
    scene.StepSeconds(1.0f);
    const glm::vec3 settled = chair.GetTransform().Position();
    scene.StepSeconds(4.0f);
    EXPECT_TRUE(scene.collectedPoints.empty());
    EXPECT_NEAR(settled.y, start.y, 0.05f);
    EXPECT_LT(glm::distance(settled, chair.GetTransform().Position()), 0.01f);
}

TEST(CaptureTest, NothingFallsThroughTheSolidFloorInThirdOfASecondFrames) {
    HoleSceneFixture scene({{"wardrobe", {4.0f, 6.0f}, 0.0f}, {"mug", {-3.0f, 3.0f}, 0.0f},
                            {"bed", {-5.0f, 9.0f}, 0.0f}});
    scene.StepSeconds(5.0f, 1.0f / 3.0f);
    for (const char* kind : {"wardrobe", "mug", "bed"}) EXPECT_GT(Height(scene.ItemNamed(kind)), -0.1f) << kind;
    EXPECT_TRUE(scene.collectedPoints.empty());
}

TEST(CaptureTest, DrivenUnderAnItemTheHoleSwallowsItWhileOthersStay) {
    HoleSceneFixture scene({{"mug", {0.0f, 5.0f}, 0.0f}, {"vase", {6.0f, 0.0f}, 0.0f}});
    scene.Press();
    scene.Drag({0.0f, 200.0f});  // straight up the screen: world +z
    scene.StepSeconds(2.5f);
    scene.Release();
    scene.StepSeconds(1.0f);
    EXPECT_EQ(scene.collectedPoints, std::vector<int>{1});
    EXPECT_GT(Height(scene.ItemNamed("vase")), -0.1f);
}

TEST(CaptureTest, ItemLeftOnTheRimStandsOnTheSolidFloorAgainOnceTheHoleMovesAway) {
    // The chair's edge overlaps the trigger while its centre of mass stays over the floor: it rests on the cut
    // floor, then on the solid floor again once the hole has left it behind.
    HoleSceneFixture scene({{"chair", {1.8f, 0.0f}, 0.0f}});
    engine::GameObject& chair = scene.ItemNamed("chair");
    auto& physics = *scene.World().GetSystem<engine::PhysicsWorld>();
    const auto& floors = *scene.World().FindObjectOfType<game::HoleIgnoreCollisions>();
    auto& body = *chair.GetComponent<engine::Collider>();
    scene.StepSeconds(1.0f);
    ASSERT_GT(Height(chair), -0.05f);
    ASSERT_TRUE(physics.IsIgnoringCollision(body, *floors.groundCollider));  // standing on the cut floor
    scene.Press();
    scene.Drag({-200.0f, 0.0f});
    scene.StepSeconds(1.5f);
    scene.Release();
    scene.StepSeconds(2.0f);
    EXPECT_TRUE(scene.collectedPoints.empty());
    EXPECT_FALSE(physics.IsIgnoringCollision(body, *floors.groundCollider));
    EXPECT_NEAR(Height(chair), 0.0f, 0.05f);
}

TEST(CaptureTest, AnItemSinkingIntoThePitStaysGoneWhenTheHoleRacesOnAndLeavesItBehind) {
    // Driving on at full speed, the trigger moves off a falling item sideways while it is below the floor: it
    // must keep falling, not be put back onto the solid floor it is already under.
    HoleSceneFixture scene({{"mug", {0.0f, 2.0f}, 0.0f}, {"vase", {-6.0f, -4.0f}, 0.0f}});
    engine::GameObject& mug = scene.ItemNamed("mug");
    scene.Press();
    scene.Drag({0.0f, 200.0f});
    scene.StepSeconds(2.0f);
    scene.Release();
    EXPECT_EQ(scene.collectedPoints, std::vector<int>{1});
    EXPECT_TRUE(!mug.ActiveSelf() || Height(mug) < -5.0f) << Height(mug);
}

struct DriveCase {
    const char* name;
    int speedUpgrades;  // saved, so the hole starts at 3.5 + this many metres per second
    float frameSeconds = 1.0f / 60.0f;
};

class FullSpeedDriveTest : public ::testing::TestWithParam<DriveCase> {};

// Straight up a line of small items at full deflection: each whose centre passes inside the opening is
// swallowed, however fast the hole; those it only brushes with the rim stay on the floor. At full speed with
// three upgrades an item is over the opening for about a third of a second, so frames that long (a busy
// phone) must not move the hole in one jump past it.
TEST_P(FullSpeedDriveTest, SwallowsTheItemsWhoseCentresPassInsideTheOpening) {
    HoleSceneFixture scene({{"mug", {0.0f, 3.0f}, 0.0f},
                            {"vase", {0.5f, 5.5f}, 0.0f},
                            {"cushion", {-0.45f, 8.0f}, 30.0f},
                            {"book_stack", {0.2f, 10.5f}, 10.0f},
                            {"teddy", {-1.25f, 6.0f}, 0.0f},
                            {"potted_plant", {1.3f, 9.0f}, 0.0f}});
    game::HoleBackendEvents::SpeedLoadEvent(GetParam().speedUpgrades);
    scene.Press();
    scene.Drag({0.0f, 200.0f});
    scene.StepSeconds(14.0f / scene.Hole().CurrentSpeed(), GetParam().frameSeconds);
    scene.Release();
    scene.StepSeconds(1.5f, GetParam().frameSeconds);
    std::vector<int> points = scene.collectedPoints;
    std::sort(points.begin(), points.end());
    EXPECT_EQ(points, (std::vector<int>{1, 1, 1, 2}));  // mug, vase and cushion, book stack
    for (const char* brushed : {"teddy", "potted_plant"})
        EXPECT_GT(Height(scene.ItemNamed(brushed)), -0.1f) << brushed;
}

INSTANTIATE_TEST_SUITE_P(Speeds, FullSpeedDriveTest,
                         ::testing::Values(DriveCase{"no_upgrades", 0}, DriveCase{"three_speed_upgrades", 3},
                                           DriveCase{"three_speed_upgrades_in_0_27_s_frames", 3, 0.27f},
                                           DriveCase{"three_speed_upgrades_in_third_of_a_second_frames", 3,
                                                     1.0f / 3.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
