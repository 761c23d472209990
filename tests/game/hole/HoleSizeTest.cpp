/*
 * Checks how the hole's scale and the camera rig's scale follow size-up events, a bought size
 * upgrade and upgrades loaded from a save. Events are raised directly, frames are stepped so the
 * tweens can run, and the x scale of both objects is compared with hand-worked sums. In every case
 * the rig gains 0.32 of what the hole gains.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tween/TweenSystem.h"
#include "game/core/HoleBackendEvents.h"
#include "game/core/HoleGameplayEvents.h"
#include "game/core/HoleUIEvents.h"
#include "game/hole/HoleSize.h"
#include "support/TestWorld.h"

namespace {

using game::HoleGameplayEvents;

// A hole and its camera rig, both at scale 1; Start() runs the first frame, after any saved size upgrade.
class HoleSizeTest : public ::testing::Test {
protected:
    // The rig is created before the hole's component because HoleSize takes it by reference.
    HoleSizeTest() {
        test.world.AddSystem<engine::TweenSystem>();
        engine::World::Batch batch(test.world);
        rig = &test.world.CreateObject("HoleCameraParent");
        hole = &test.world.CreateObject("Hole");
        hole->AddComponent<game::HoleSize>(*rig);
    }

    float HoleScale() const { return hole->GetTransform().LocalScale().x; }
    float RigScale() const { return rig->GetTransform().LocalScale().x; }

    testing_support::TestWorld test;
    engine::GameObject* rig = nullptr;
    engine::GameObject* hole = nullptr;
};

TEST_F(HoleSizeTest, ThreeSizeUpsGrowTheHoleAndPullTheCameraBack) {
    test.StepFrames(1);
    for (int i = 0; i < 3; ++i) {
        HoleGameplayEvents::SizeUpEvent();
        test.StepSeconds(1.0f);
    }
    EXPECT_NEAR(HoleScale(), 2.04175f, 1e-5f);  // 1 + 0.3 + 0.345 + 0.39675
    EXPECT_NEAR(RigScale(), 1.33336f, 1e-5f);
    EXPECT_EQ(hole->GetTransform().LocalScale(), glm::vec3(HoleScale()));  // uniform
}

// The second step must add to the first one's target, not to the scale reached at 0.1 s, which
// would end short of 1 + 0.3 + 0.345 = 1.645.
TEST_F(HoleSizeTest, ASecondGrowthDuringTheFirstEndsAtTheSumOfBoth) {
    test.StepFrames(1);
    HoleGameplayEvents::SizeUpEvent();
    test.StepSeconds(0.1f);
    EXPECT_LT(HoleScale(), 1.3f);  // the first tween is still running
    HoleGameplayEvents::SizeUpEvent();
    test.StepSeconds(1.0f);
    EXPECT_NEAR(HoleScale(), 1.645f, 1e-5f);
    EXPECT_NEAR(RigScale(), 1.0f + 0.32f * 0.645f, 1e-5f);
}

TEST_F(HoleSizeTest, AnOvershootingHoleAndASmoothRig) {
    test.StepFrames(1);
    game::HoleUIEvents::SizeUpgradeEvent();
    float largest = 0.0f;
    // Sampled every frame because the overshoot is gone by the end. One upgrade adds 0.5 to the
    // hole and 0.32 * 0.5 = 0.16 to the rig, which may not pass its target on any frame.
    for (int frame = 0; frame < 60; ++frame) {
        test.StepFrames(1);
        largest = std::max(largest, HoleScale());
        EXPECT_LE(RigScale(), 1.16f + 1e-6f);
    }
    EXPECT_GT(largest, 1.5f);  // ease-out back springs past the target
    EXPECT_NEAR(HoleScale(), 1.5f, 1e-5f);
    EXPECT_NEAR(RigScale(), 1.16f, 1e-5f);
}

// Two saved upgrades add 2 * 0.5 with no frame stepped, so no tween is involved. The size-up that
// follows adds 0.3, the first step, which shows that saved upgrades do not advance the growing
// step.
TEST_F(HoleSizeTest, SavedSizeUpgradesApplyAtOnceAndLaterGrowthBuildsOnThem) {
    game::HoleBackendEvents::SizeLoadEvent(2);  // as SaveLoadSystem's start would, before HoleSize starts
    EXPECT_FLOAT_EQ(HoleScale(), 2.0f);
    EXPECT_FLOAT_EQ(RigScale(), 1.32f);

    test.StepFrames(1);
    HoleGameplayEvents::SizeUpEvent();
    test.StepSeconds(1.0f);
    EXPECT_NEAR(HoleScale(), 2.3f, 1e-5f);
    EXPECT_NEAR(RigScale(), 1.32f + 0.096f, 1e-5f);
}

}  // namespace
