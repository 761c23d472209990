/*
 * Checks the level countdown from outside: tests raise the game's global events, step a world by
 * hand, then compare the time left with the number of TimeUp events recorded. The fixture's world
 * holds a tween system and one timer object, and steps are mostly 0.125 s so that times compare
 * exactly. Two rules recur: a countdown that runs out shows zero for one frame before TimeUp
 * follows, while a completed goal brings its TimeUp after a 0.4 s delay.
 */
#include <gtest/gtest.h>

#include "engine/tween/TweenSystem.h"
#include "game/core/HoleBackendEvents.h"
#include "game/core/HoleGameplayEvents.h"
#include "game/core/HoleUIEvents.h"
#include "game/hole/HoleRulesScene.h"
#include "game/hole/LayoutSystem.h"
#include "game/hole/TimerSystem.h"

namespace {

using game::HoleBackendEvents;
using game::HoleGameplayEvents;
using game::HoleUIEvents;
using game::TimerSystem;

class TimerSystemTest : public ::testing::Test {
protected:
    static constexpr float Frame = 0.125f;  // seconds; exact in binary, so 200 frames are exactly 25 s

    TimerSystemTest() {
        test.world.AddSystem<engine::TweenSystem>();
        // The batch is a local, so it closes when the constructor ends, before a test body raises
        // its first event.
        engine::World::Batch batch(test.world);
        timer = &test.world.CreateObject("TimerSystem").AddComponent<TimerSystem>();
    }

    // Declared before the world, so it is built first and destroyed last and outlives whatever the
    // world raises while it is set up or torn down.
    testing_support::HoleEventRecorder events;
    testing_support::TestWorld test;
    TimerSystem* timer = nullptr;
};

TEST_F(TimerSystemTest, ALevelWithoutUpgradesLastsTwentyFiveSecondsFromTheFirstMove) {
    test.StepSeconds(3.0f);
    EXPECT_EQ(timer->TimeRemain(), 25.0f);  // idle until the joystick is first pressed

    HoleGameplayEvents::StartedMovingEvent();
    // 199 × 0.125 = 24.875 s, which leaves exactly one frame of the 25 s.
    test.StepFrames(199, Frame);
    EXPECT_EQ(timer->TimeRemain(), Frame);
    test.StepFrames(1, Frame);
    EXPECT_EQ(timer->TimeRemain(), 0.0f);
    EXPECT_EQ(events.Count("TimeUp"), 0);  // 0 is shown for one frame
    test.StepFrames(1, Frame);
    EXPECT_EQ(events.Count("TimeUp"), 1);
    // Further frames must not repeat the event.
    test.StepFrames(10, Frame);
    EXPECT_EQ(events.Count("TimeUp"), 1);
    EXPECT_FALSE(timer->TimerTicking());
}

TEST_F(TimerSystemTest, SavedAndBoughtTimerUpgradesLengthenTheLevel) {
    // Two saved upgrades and one bought make three at five seconds apiece: 25 + 15 = 40.
    HoleBackendEvents::TimerLoadEvent(2);
    HoleUIEvents::TimerUpgradeEvent();
    EXPECT_EQ(timer->TimeRemain(), 40.0f);
    EXPECT_EQ(timer->CurrentMaxTime(), 40.0f);
}

// A chapter's layout sets its own countdown; the saved upgrades add to it whichever of the two loads first.
TEST(TimerSystemLevelTimeTest, TheLevelsOwnSecondsReplaceTheDefaultAndUpgradesAddToThem) {
    for (const bool upgradesFirst : {false, true}) {
        SCOPED_TRACE(upgradesFirst);
        testing_support::TestWorld test;
        test.world.AddSystem<engine::TweenSystem>();
        TimerSystem* timer = nullptr;
        {
            engine::World::Batch batch(test.world);
            const engine::Template empty = [](engine::World& world, engine::Transform* parent) -> engine::GameObject& {
                return world.CreateObject("Empty layout", parent);
            };
            // The level source ignores the level number and hands back an empty layout with 38 s,
            // so the expected time is 38 + 2 × 5 = 48 in both orders.
            test.world.CreateObject("Layouts").AddComponent<game::LayoutSystem>(
                game::LayoutSystem::LevelSource([empty](int) { return game::LevelItems{empty, 38.0f}; }));
            timer = &test.world.CreateObject("TimerSystem").AddComponent<TimerSystem>();
        }
        if (upgradesFirst) HoleBackendEvents::TimerLoadEvent(2);
        HoleBackendEvents::SavesLoadEvent();
        if (!upgradesFirst) HoleBackendEvents::TimerLoadEvent(2);
        EXPECT_EQ(timer->TimeRemain(), 48.0f);
        EXPECT_EQ(timer->CurrentMaxTime(), 48.0f);
    }
}

TEST_F(TimerSystemTest, ALongFrameStopsAtZeroAndTimeUpFollowsInTheNextFrame) {
    HoleGameplayEvents::StartedMovingEvent();
    // 197 × 0.125 + 0.075 = 24.7 s played. 0.075 has no exact binary form, hence the tolerance on
    // the 0.3 s left.
    test.StepFrames(197, Frame);
    test.StepFrames(1, 0.075f);
    ASSERT_NEAR(timer->TimeRemain(), 0.3f, 1e-5f);
    // A step longer than the time left must clamp to zero, not go to -0.2.
    test.StepFrames(1, 0.5f);
    EXPECT_EQ(timer->TimeRemain(), 0.0f);
    EXPECT_EQ(events.Count("TimeUp"), 0);
    test.StepFrames(1, 0.1f);
    EXPECT_EQ(events.Count("TimeUp"), 1);
}

TEST_F(TimerSystemTest, AReviveRunsTwentySecondsWhateverTheFullTime) {
    HoleBackendEvents::TimerLoadEvent(3);
    HoleGameplayEvents::StartedMovingEvent();
    // Three upgrades give 40 s, or 320 frames; the 321st raises the first TimeUp.
    test.StepFrames(321, Frame);
    ASSERT_EQ(events.Count("TimeUp"), 1);

    HoleUIEvents::DontGiveUpEvent();
    EXPECT_TRUE(timer->TimerTicking());
    EXPECT_EQ(timer->TimeRemain(), 20.0f);
    EXPECT_EQ(timer->CurrentMaxTime(), 40.0f);
    // 160 × 0.125 = 20 s brings the revived countdown to zero, and the second TimeUp again waits
    // for the frame after.
    test.StepFrames(160, Frame);
    EXPECT_EQ(events.Count("TimeUp"), 1);
    test.StepFrames(1, Frame);
    EXPECT_EQ(events.Count("TimeUp"), 2);
}

TEST_F(TimerSystemTest, TheFirstTutorialNeverStartsTheCountdownAndEndsOnlyThroughTheGoal) {
    HoleBackendEvents::FirstTutorialEvent();
    HoleGameplayEvents::StartedMovingEvent();
    // More than twice the 25 s, so a countdown that had started would have ended.
    test.StepSeconds(60.0f);
    EXPECT_EQ(timer->TimeRemain(), 25.0f);
    EXPECT_EQ(events.Count("TimeUp"), 0);

    HoleGameplayEvents::ScoreGoalCompletedEvent();
    test.StepSeconds(0.5f);
    EXPECT_EQ(events.Count("TimeUp"), 1);
}

TEST_F(TimerSystemTest, AWinStopsTheCountdownAndTimeUpFollowsAfterTheDelay) {
    HoleGameplayEvents::StartedMovingEvent();
    test.StepFrames(40, Frame);  // 5 s played
    HoleGameplayEvents::ScoreGoalCompletedEvent();
    test.StepFrames(3, Frame);
    EXPECT_EQ(timer->TimeRemain(), 20.0f);  // stopped
    EXPECT_EQ(events.Count("TimeUp"), 0);   // 0.375 s of the 0.4 s delay
    // The fourth frame reaches 0.5 s and so passes the 0.4 s delay.
    test.StepFrames(1, Frame);
    EXPECT_EQ(events.Count("TimeUp"), 1);
}

TEST_F(TimerSystemTest, TheLastItemInTheFrameTheTimeRunsOutWinsWithOneDelayedTimeUp) {
    HoleGameplayEvents::StartedMovingEvent();
    test.StepFrames(200, Frame);
    ASSERT_EQ(timer->TimeRemain(), 0.0f);
    HoleGameplayEvents::ScoreGoalCompletedEvent();  // still in that frame, before the countdown's next update

    // Without the goal the first of these frames would raise TimeUp; at 0.375 s the win's delay
    // has not run out either.
    test.StepFrames(3, Frame);
    EXPECT_EQ(events.Count("TimeUp"), 0);
    // Long enough for both the delayed event and a leftover one from the countdown, so a count of
    // one shows that they do not add up.
    test.StepFrames(10, Frame);
    EXPECT_EQ(events.Count("TimeUp"), 1);
}

}  // namespace
