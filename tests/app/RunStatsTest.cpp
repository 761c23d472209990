/*
 * Checks the run counters by raising the process-wide gameplay events by hand and reading the
 * totals back, with real scenes entered in between. The stats object is given the world's scene
 * list, because whether a finish event counts as an ended level depends on the scene it comes in.
 * The events are static, so a subscription left behind by one test would still be there for the
 * next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/RunStats.h"
#include "game/core/GeneralEvents.h"
#include "game/core/HoleGameplayEvents.h"
#include "game/scenes/GameScenes.h"
#include "support/TestWorld.h"

namespace {

using game::GeneralEvents;
using game::HoleGameplayEvents;

class RunStatsTest : public ::testing::Test {
protected:
    RunStatsTest() { game::RegisterGameScenes(test.world.Scenes()); }

    void Enter(const char* sceneName) {
        test.world.Scenes().LoadScene(sceneName);
        // The load is only pending until applied; without this the next event would still be
        // raised in the previous scene.
        test.world.ApplyPendingSceneLoad();
    }

    testing_support::TestWorld test;
};

TEST_F(RunStatsTest, CountsRaisesAndOnlyHoleSceneFinishesAsEndedLevels) {
    const app::RunStats stats(test.world.Scenes());
    Enter("Hole");
    HoleGameplayEvents::ItemCollectEvent(12);
    HoleGameplayEvents::ItemCollectEvent(3);
    HoleGameplayEvents::ScoreGoalCompletedEvent();
    HoleGameplayEvents::TimeUpEvent();
    GeneralEvents::SceneFinishEvent();
    Enter("Makeover");
    GeneralEvents::SceneFinishEvent();  // the makeover room ending is not a hole level
    Enter("Hole");
    HoleGameplayEvents::TimeUpEvent();
    GeneralEvents::SceneFinishEvent();

    // Raises are counted, not their amounts: collecting 12 and then 3 gives 2, not 15.
    EXPECT_EQ(stats.ItemsCollected(), 2);
    EXPECT_EQ(stats.GoalsCompleted(), 1);
    EXPECT_EQ(stats.TimeUps(), 2);
    EXPECT_EQ(stats.LevelsEnded(), 2);
}

TEST_F(RunStatsTest, StopsListeningWhenDestroyed) {
    const auto counts = [] {
        return std::vector<size_t>{HoleGameplayEvents::OnItemCollect.SubscriberCount(),
                                   HoleGameplayEvents::OnScoreGoalCompleted.SubscriberCount(),
                                   HoleGameplayEvents::OnTimeUp.SubscriberCount(),
                                   GeneralEvents::OnSceneFinish.SubscriberCount()};
    };
    // Compared with a baseline rather than zero, so subscribers from elsewhere do not matter.
    const auto before = counts();
    {
        const app::RunStats stats(test.world.Scenes());
        EXPECT_NE(counts(), before);
    }
    EXPECT_EQ(counts(), before);
    Enter("Hole");
    HoleGameplayEvents::ItemCollectEvent(1);  // would touch a dead object if still subscribed (ASan)
    GeneralEvents::SceneFinishEvent();
}

}  // namespace
