/*
 * Checks the points goal, the best failed attempt kept in the save data, and the growth bar that
 * turns points into size-ups. The save file is written first, then a rules scene is built and
 * started, which loads that file and counts the active items. Collect events feed both the score
 * and the bar, and the bar moves only as frames are stepped. Finishing the scene is what settles
 * the best attempt.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/core/SaveData.h"
#include "game/hole/HoleFill.h"
#include "game/hole/HoleRulesScene.h"
#include "game/hole/PointsSystem.h"
#include "support/TempDataDirectory.h"

namespace {

using game::SaveData;
using testing_support::HoleRulesScene;
using testing_support::Worth;

class PointsSystemTest : public ::testing::Test {
protected:
    // Starting a scene loads progress from disk, so values have to be saved and not just set. The
    // temporary directory is a member and so exists before this runs.
    void SetUp() override {
        SaveData::LoadCustom(0, 2, 0, 0, 0, 0.0f, 0, 0);
        ASSERT_TRUE(SaveData::Save());
    }

    testing_support::TempDataDirectory data;
};

// The goal is reached by the number of items, not by points: three collects worth 1 each complete
// a 30-point layout. The fourth takes the remaining count to -1 and the points to 3 + 4 = 7,
// without a second announcement.
TEST_F(PointsSystemTest, TheLastCountedItemCompletesTheGoalOnceWhateverThePoints) {
    HoleRulesScene scene({Worth(5), Worth(10), Worth(15)});
    scene.Start();
    EXPECT_EQ(scene.points->GoalPoints(), 30);
    EXPECT_EQ(scene.points->ItemsRemain(), 3);

    scene.Collect(1);
    scene.Collect(1);
    EXPECT_EQ(scene.events.Count("ScoreGoalCompleted"), 0);
    scene.Collect(1);
    EXPECT_EQ(scene.events.Count("ScoreGoalCompleted"), 1);
    EXPECT_TRUE(scene.points->ScoreGoalCompleted());

    scene.Collect(4);  // more collect events than counted items
    EXPECT_EQ(scene.points->ItemsRemain(), -1);
    EXPECT_EQ(scene.points->CurrentPoints(), 7);
    EXPECT_EQ(scene.events.Count("ScoreGoalCompleted"), 1);
}

// The third item is switched off before Start, so the goal is 5 + 10 = 15. Collecting 15 points
// reaches that sum, yet one counted item still remains.
TEST_F(PointsSystemTest, AnItemInactiveWhenCountedIsNotPartOfTheGoalButStillScores) {
    HoleRulesScene scene({Worth(5), Worth(10), Worth(15)});
    scene.items[2]->GetGameObject().SetActive(false);
    scene.Start();
    EXPECT_EQ(scene.points->GoalPoints(), 15);
    EXPECT_EQ(scene.points->ItemsRemain(), 2);

    scene.Collect(15);
    EXPECT_EQ(scene.points->CurrentPoints(), 15);
    EXPECT_EQ(scene.points->ItemsRemain(), 1);
}

// The attempts build on each other, so their order matters: 12 / 30 = 0.4 beats the stored 0.2, 9
// / 30 = 0.3 leaves 0.4 in place, and the win resets it to 0.
TEST_F(PointsSystemTest, BestAttemptKeepsTheHighestFailedFractionAndAWinClearsIt) {
    struct Attempt {
        int collected;  // points, one item each, of a 30-point layout of three items
        bool won;
        float expected;
    };
    SaveData::SetHighscorePercentage(0.2f);
    ASSERT_TRUE(SaveData::Save());
    for (const Attempt attempt :
         {Attempt{12, false, 0.4f}, Attempt{9, false, 0.4f}, Attempt{30, true, 0.0f}}) {
        HoleRulesScene scene({Worth(10), Worth(10), Worth(10)});
        scene.Start();
        if (attempt.won) {
            for (int i = 0; i < 3; ++i) scene.Collect(10);
        } else {
            // A single event whatever the points, so two items remain and the attempt counts as
            // failed.
            scene.Collect(attempt.collected);
        }
        scene.Finish();
        EXPECT_EQ(SaveData::HighscorePercentage(), attempt.expected) << attempt.collected;
    }
}

// With a goal of 0 there is no fraction to work out, so the stored 0.5 has to survive the finish
// unchanged.
TEST_F(PointsSystemTest, AnEmptyLayoutKeepsTheStoredBestAttempt) {
    SaveData::SetHighscorePercentage(0.5f);
    ASSERT_TRUE(SaveData::Save());
    HoleRulesScene scene;
    scene.Start();
    scene.Collect(5);  // an item the layout did not count: points over a goal of 0
    scene.Finish();
    EXPECT_EQ(SaveData::HighscorePercentage(), 0.5f);
}

// The first bar takes 20 points, so 50 leave 30 for the next one, which takes 33. That is less
// than a full bar, hence a single size-up.
TEST_F(PointsSystemTest, FiftyPointsFillTheBarSizeUpOnceAndCarryThirtyOver) {
    HoleRulesScene scene;
    scene.Start();
    scene.Collect(50);

    // 0.1 s frames: the bar rises a quarter per frame and empties in the frame it is full.
    for (const float expected : {0.25f, 0.5f, 0.75f, 0.0f}) {
        scene.test.StepFrames(1, 0.1f);
        EXPECT_FLOAT_EQ(scene.fill->CurrentFill(), expected);
    }
    EXPECT_EQ(scene.events.Count("SizeUp"), 1);
    EXPECT_FLOAT_EQ(scene.fill->CurrentFillGoal(), 33.0f);
    EXPECT_FLOAT_EQ(scene.fill->CurrentFillCompleted(), 30.0f);
    EXPECT_EQ(scene.fill->CurrentFill(), 0.0f);

    // Ten frames would allow a rise of 2.5 bars, so stopping at 30 / 33 comes from the points and
    // not from the speed.
    scene.test.StepFrames(10, 0.1f);
    EXPECT_NEAR(scene.fill->CurrentFill(), 30.0f / 33.0f, 1e-5f);  // never past the points gathered
    EXPECT_NEAR(scene.fill->CurrentFill(), 0.909f, 1e-3f);
    EXPECT_EQ(scene.events.Count("SizeUp"), 1);
}

// At 2.5 bars per second a 0.1 s frame adds at most 0.25. Ten of 20 points are half a bar, so two
// frames reach it and the third must hold still.
TEST_F(PointsSystemTest, TheDisplayedFillRisesAtMostTwoAndAHalfBarsPerSecondOnTheBar) {
    HoleRulesScene scene;
    auto& bar = scene.test.world.CreateObject("GrowthBar").AddComponent<engine::Image>();
    // Linked by hand before Start, so that the image's fillAmount can be compared with the fill
    // the component reports.
    scene.fill->fillImage = &bar;
    scene.Start();
    scene.Collect(10);  // half a bar
    scene.test.StepFrames(1, 0.1f);
    EXPECT_FLOAT_EQ(scene.fill->CurrentFill(), 0.25f);
    scene.test.StepFrames(1, 0.1f);
    EXPECT_FLOAT_EQ(scene.fill->CurrentFill(), 0.5f);
    scene.test.StepFrames(1, 0.1f);
    EXPECT_FLOAT_EQ(scene.fill->CurrentFill(), 0.5f);
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.5f);
    EXPECT_EQ(scene.events.Count("SizeUp"), 0);
}

}  // namespace
