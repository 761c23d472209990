/*
 * Checks what the HUD shows of a level's progress: the filling bar, the marker of the best attempt
 * and the level number. ProgressView looks up the bar's parts once per scene, then each test
 * raises collect events or sets the saved values through the fixture, steps the world and reads
 * the parts again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hole/PointsSystem.h"
#include "game/hud/HighScoreBox.h"
#include "game/hud/LevelEndSteps.h"
#include "game/hud/PointsUI.h"
#include "game/scenes/ProgressBarBuilder.h"

namespace {

using namespace testing_support::level_end;

// Holds references into the scene's world, so the scene must be built first and outlive it.
struct ProgressView {
    explicit ProgressView(HoleSceneFixture& scene)
        : ui(*scene.World().FindObjectOfType<game::PointsUI>()),
          bar(HudObject(scene.World(), "Progress bar")),
          marker(HudObject(scene.World(), "Best attempt")) {}
    // The filled share of the bar, from 0 to 1.
    float Fill() const { return ui.fillMask->fillAmount; }
    const game::HighScoreBox& Box() const { return *marker.GetComponent<game::HighScoreBox>(); }

    game::PointsUI& ui;
    engine::GameObject& bar;
    engine::GameObject& marker;
};

TEST(ProgressDisplayTest, TheBarRisesAtASteadyRateToTheCollectedShareAndNeverOvershoots) {
    HoleSceneFixture scene({{"mug", {6.0f, 6.0f}, 0.0f}, {"mug", {-6.0f, 6.0f}, 0.0f}});
    ProgressView progress(scene);
    StartPlaying(scene);
    const int half = scene.World().FindObjectOfType<game::PointsSystem>()->GoalPoints() / 2;
    HoleGameplayEvents::ItemCollectEvent(half);
    // Half the goal takes 2.5 s at 0.2 of the bar per second, so 1.25 s gives 0.25. The last
    // second of stepping would carry an unstopped bar to 0.7.
    scene.StepSeconds(1.25f);
    EXPECT_NEAR(progress.Fill(), 0.25f, 0.01f);
    scene.StepSeconds(1.25f);
    EXPECT_NEAR(progress.Fill(), 0.5f, 0.01f);
    scene.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(progress.Fill(), 0.5f);
}

TEST(ProgressDisplayTest, ALevelWithoutPointsShowsAnEmptyBar) {
    HoleSceneFixture scene({});
    ProgressView progress(scene);
    scene.StepSeconds(0.5f);
    // If the share were worked out as zero divided by zero it would be NaN, which never equals 0,
    // so this comparison would fail.
    EXPECT_EQ(progress.Fill(), 0.0f);
}

TEST(ProgressDisplayTest, CompletingTheGoalColoursTheBarShowsItsTextPulsesItAndHidesTheMarker) {
    HoleSceneFixture scene({{"mug", {6.0f, 6.0f}, 0.0f}}, 2, 0, 0.5f);
    ProgressView progress(scene);
    // The saved best of 0.5 puts the marker on show first; otherwise its absence later would prove
    // nothing.
    ASSERT_TRUE(progress.Box().Shown());
    StartPlaying(scene);
    HoleGameplayEvents::ItemCollectEvent(100);
    EXPECT_TRUE(HudObject(scene.World(), "Progress completed").ActiveInHierarchy());
    EXPECT_EQ(progress.ui.fillImage->color, glm::vec4(game::PointsUI::CompleteColor));
    EXPECT_FALSE(progress.Box().Shown());
    float peak = 0.0f;
    // The scale is sampled every frame because the peak falls inside the pulse. Thirty frames also
    // outlast it, so the scale must be back at 1.
    for (int frame = 0; frame < 30; ++frame) {
        scene.test.StepFrames(1);
        peak = std::max(peak, progress.bar.GetTransform().LocalScale().x);
    }
    EXPECT_NEAR(peak, 1.4f, 0.02f);
    EXPECT_FLOAT_EQ(progress.bar.GetTransform().LocalScale().x, 1.0f);
}

TEST(ProgressDisplayTest, TheMarkerStandsAtTheBestAttemptsShareOfTheBar) {
    // Positions count from the bar's centre, so x is (best - 0.5) * width: 0.75 gives a quarter of
    // the width, and 1.5 is read as 1 and gives half. A best of zero hides the marker, and its x
    // is not checked.
    const float width = game::ProgressBarBuilder::BarSize.x;
    const struct {
        float best;
        bool shown;
        float x;
        bool logged;
    } cases[] = {{0.75f, true, width * 0.25f, false},
                 {1.0f, true, width * 0.5f, false},
                 {0.0f, false, 0.0f, false},
                 // The save file reads a fraction outside 0 to 1 as the nearest end of it.
                 {1.5f, true, width * 0.5f, false},
                 {-0.25f, false, 0.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.best);
        HoleSceneFixture scene({{"mug", {6.0f, 6.0f}, 0.0f}}, 2, 0, c.best);
        ProgressView progress(scene);
        EXPECT_EQ(progress.Box().Shown(), c.shown);
        if (c.shown) {
            EXPECT_NEAR(progress.marker.GetTransform().LocalPosition().x, c.x, 1e-3f);
        }
        EXPECT_EQ(scene.test.log.Contains(engine::LogLevel::Error, "highscorePercentage is invalid"),
                  c.logged);
    }
}

TEST(ProgressDisplayTest, TheLevelBadgeCountsFromOne) {
    // Level 0 must read "1" and level 4 must read "5".
    for (const int level : {0, 4}) {
        HoleSceneFixture scene({}, level);
        EXPECT_EQ(HudObject(scene.World(), "Level number").GetComponent<engine::Text>()->text,
                  std::to_string(level + 1));
    }
}

}  // namespace
