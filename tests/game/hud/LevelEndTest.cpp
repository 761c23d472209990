/*
 * Plays a hole level to its end and checks what follows by its place in time: the banner, the
 * offer to continue after a loss, the coin flight, the scene finish with its save, and the scene
 * load. Each scenario builds a HoleSceneFixture, then a LevelEndRecorder on its world before
 * anything is raised, so no event is missed. The recorder keeps world times, which the tests
 * subtract from one another after StepUntil has run the world up to the awaited event. The
 * remaining scenarios cover the reset button and the coin counter.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/ui/Text.h"
#include "game/core/GeneralEvents.h"
#include "game/core/HoleGameplayEvents.h"
#include "game/core/HoleUIEvents.h"
#include "game/hole/HoleSceneFixture.h"
#include "game/hole/MoneySystem.h"
#include "game/hud/LevelEndSteps.h"
#include "game/hud/MoneyUI.h"
#include "game/hud/levelend/CoinsGoUp.h"

namespace {

using game::GeneralEvents;
using game::HoleGameplayEvents;
using game::HoleUIEvents;
using testing_support::HoleSceneFixture;
using namespace testing_support::level_end;

// One way for a level to end. The layout decides the outcome: a mug at the origin gives a win, one
// at 6, 6 is out of reach and lets the time run out. The saved values are what the save file must
// hold afterwards, and offersContinue adds the step of giving up.
struct LevelEndCase {
    const char* name;
    std::vector<game::ItemPlacement> layout;
    const char* banner;
    int savedLevel;
    int savedFails;
    bool offersContinue;
};

class LevelEndRoadTest : public ::testing::TestWithParam<LevelEndCase> {};

TEST_P(LevelEndRoadTest, BannerSlidesThroughThenCoinsThenTheSaveAndTheNextLevelLoads) {
    const LevelEndCase& level = GetParam();
    HoleSceneFixture scene(level.layout);
    LevelEndRecorder events(scene.World());
    StartPlaying(scene);

    // The 30 seconds are only a ceiling; stepping stops as soon as the recorder has a time-up, and
    // the assertion guards the reads of timeUps[0] below.
    ASSERT_TRUE(scene.test.StepUntil([&] { return !events.timeUps.empty(); }, 30.0f));
    engine::GameObject& banner = Named(scene.World(), "Finish text");
    scene.StepSeconds(0.9f);  // slid in (0.6 s) and resting (0.5 s)
    EXPECT_EQ(BannerText(scene.World()), level.banner);
    EXPECT_NEAR(banner.GetTransform().LocalPosition().x, 0.0f, 1e-3f);
    EXPECT_TRUE(events.coinsGoUps.empty());

    // A lost level offers to continue 1.7 s after the time-up; giving up flies the coins once the offer has
    // shrunk away. A won level goes straight from the banner to the coins.
    double coinsDue = events.timeUps[0] + 1.7;
    if (level.offersContinue) {
        ASSERT_TRUE(scene.test.StepUntil([&] { return OfferOpen(scene); }, 2.0f));
        EXPECT_NEAR(scene.World().TimeSinceStart() - events.timeUps[0], 1.7, 0.05);
        // GiveUp returns a time on the same world clock as the recorder, so the expected coin time
        // is absolute in both cases.
        coinsDue = GiveUp(scene) + 0.35;
    }
    ASSERT_TRUE(scene.test.StepUntil([&] { return !events.sceneFinishes.empty(); }, 5.0f));
    // Exactly one coin flight must have been recorded, which also makes the index below valid.
    ASSERT_EQ(events.coinsGoUps.size(), 1u);
    EXPECT_NEAR(events.coinsGoUps[0], coinsDue, 0.05);
    EXPECT_NEAR(events.sceneFinishes[0] - events.coinsGoUps[0], 0.85, 0.05);
    // The banner rested at x = 0 and must by now have left to the left.
    EXPECT_LT(banner.GetTransform().LocalPosition().x, -799.0f);

    // The save came with the scene finish; the curtain's 0.55 s later the makeover scene loaded.
    ASSERT_TRUE(scene.test.StepUntil([&] { return !events.loads.empty(); }, 2.0f));
    // Checked again after the curtain, so a second finish raised while it was closing would be
    // caught.
    EXPECT_EQ(events.sceneFinishes.size(), 1u);
    const nlohmann::json saved = SavedFile(scene);
    // Indexing a const json value that is not an object throws, so a missing or broken save has to
    // stop the test here.
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["savedLevel"], level.savedLevel);
    EXPECT_EQ(saved["savedTimesFail"], level.savedFails);
    EXPECT_EQ(events.loads, std::vector<std::string>{"Makeover"});
    // Stepping stopped on the load, so the current time is the load's time to within a frame.
    EXPECT_NEAR(scene.World().TimeSinceStart() - events.sceneFinishes[0], 0.55, 0.05);
    EXPECT_EQ(events.timeUps.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    WonAndLost, LevelEndRoadTest,
    ::testing::Values(LevelEndCase{"WonLevel", {{"mug", {0.0f, 0.0f}, 0.0f}}, "WELL DONE!", 3, 0, false},
                      LevelEndCase{"LostLevel", {{"mug", {6.0f, 6.0f}, 0.0f}}, "TIME UP!", 2, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The second time-up comes 1.0 s after the first. A restarted banner brings the offer 1.7 s after
// the second, which is 2.7 s after the first; a banner that kept running would bring it only 0.7 s
// after the second.
TEST(LevelEndTest, ATimeUpDuringTheBannerRestartsItAndTheLevelEndsOnce) {
    // The countdown ran out, then the last item sank: the goal's TimeUp comes while the banner runs.
    HoleSceneFixture scene({{"mug", {6.0f, 6.0f}, 0.0f}});
    LevelEndRecorder events(scene.World());
    HoleGameplayEvents::TimeUpEvent();
    scene.StepSeconds(1.0f);
    HoleGameplayEvents::TimeUpEvent();
    ASSERT_TRUE(scene.test.StepUntil([&] { return OfferOpen(scene); }, 3.0f));
    EXPECT_NEAR(scene.World().TimeSinceStart() - events.timeUps[1], 1.7, 0.05);
    GiveUp(scene);
    ASSERT_TRUE(scene.test.StepUntil([&] { return !events.coinsGoUps.empty(); }, 1.0f));
    HoleGameplayEvents::TimeUpEvent();  // once the level is over, ignored
    ASSERT_TRUE(scene.test.StepUntil([&] { return !events.loads.empty(); }, 3.0f));
    // Still one of each after the late time-up and the full curtain, so neither extra time-up
    // started a second ending.
    EXPECT_EQ(events.coinsGoUps.size(), 1u);
    EXPECT_EQ(events.sceneFinishes.size(), 1u);
}

TEST(LevelEndTest, ResetReloadsTheLevelOnceWithoutSaving) {
    HoleSceneFixture scene({{"mug", {6.0f, 6.0f}, 0.0f}});
    LevelEndRecorder events(scene.World());
    // Read before play begins, to be compared as a whole string at the end.
    const std::string before = scene.data.Read("savefile.json");
    StartPlaying(scene);
    scene.StepSeconds(0.5f);  // the button has grown in
    engine::GameObject& reset = Named(scene.World(), "Reset");
    ASSERT_NEAR(reset.GetTransform().LocalScale().x, 1.0f, 1e-3f);
    // Taken once, so both taps land on the same point whatever the button does after the first.
    const glm::vec2 button(reset.GetTransform().Position());
    Tap(scene, button);
    Tap(scene, button);
    EXPECT_EQ(events.resets.size(), 1u);

    ASSERT_TRUE(scene.test.StepUntil([&] { return !events.loads.empty(); }, 2.0f));
    EXPECT_NEAR(scene.World().TimeSinceStart() - events.resets[0], 0.55, 0.05);
    // The hole scene loads again, where a finished level would load the makeover, and no scene
    // finish is raised on the way.
    EXPECT_EQ(events.loads, std::vector<std::string>{"Hole"});
    EXPECT_TRUE(events.sceneFinishes.empty());
    EXPECT_EQ(scene.data.Read("savefile.json"), before);
}

TEST(LevelEndTest, OnTheFirstLevelTheResetButtonNeverShowsNorAnswers) {
    // The second argument is the level, counted from zero.
    HoleSceneFixture scene({{"mug", {3.0f, 3.0f}, 0.0f}}, 0);
    LevelEndRecorder events(scene.World());
    StartPlaying(scene);
    scene.StepSeconds(0.5f);
    engine::GameObject& reset = Named(scene.World(), "Reset");
    EXPECT_EQ(reset.GetTransform().LocalScale(), glm::vec3(0.0f));
    // A button scaled to nothing still has a position, so the tap goes exactly where it would be.
    Tap(scene, glm::vec2(reset.GetTransform().Position()));
    EXPECT_TRUE(events.resets.empty());
}

TEST(LevelEndTest, CoinsBurstFromTheHoleIntoTheCounterWhichCountsUpToTheBalance) {
    HoleSceneFixture scene({{"mug", {6.0f, 6.0f}, 0.0f}});
    LevelEndRecorder events(scene.World());
    auto& counter = *scene.World().FindObjectOfType<game::MoneyUI>();
    auto& coins = *scene.World().FindObjectOfType<game::CoinsGoUp>();
    // A copy of the list, compared at the end to show that the same objects were used throughout
    // and none was added or replaced.
    const std::vector<engine::GameObject*> pool = coins.Coins();
    ASSERT_EQ(pool.size(), 30u);
    for (engine::GameObject* coin : pool) EXPECT_FALSE(coin->ActiveSelf());

    StartPlaying(scene);
    HoleGameplayEvents::ItemCollectEvent(37);  // a rich level; it also completes the one-point goal
    ASSERT_TRUE(scene.test.StepUntil([&] { return !events.coinsGoUps.empty(); }, 4.0f));
    EXPECT_EQ(counter.CurrentMoneyShow(), 0);  // frozen since the first touch

    const glm::vec3 hole = coins.ScreenHoleLocation();
    scene.StepSeconds(0.25f);  // the burst
    for (engine::GameObject* coin : pool) {
        ASSERT_TRUE(coin->ActiveSelf());
        EXPECT_LE(glm::distance(coin->GetTransform().Position(), hole), 125.5f);
    }
    std::set<int> shown;
    // The finish is due 0.85 s after the coins start and 0.25 s have passed, so about 0.6 s remain
    // of the 1.0 s allowed. The result is not checked here because the next assertion does it.
    scene.test.StepUntil(
        [&] {
            shown.insert(counter.CurrentMoneyShow());
            return !events.sceneFinishes.empty();
        },
        1.0f);
    ASSERT_EQ(events.sceneFinishes.size(), 1u);
    const glm::vec3 icon = Named(scene.World(), "Coin").GetTransform().Position();
    for (engine::GameObject* coin : pool) {
        EXPECT_FALSE(coin->ActiveSelf());
        // A deactivated coin keeps its last position, so its landing point can still be measured.
        EXPECT_LT(glm::distance(coin->GetTransform().Position(), icon), 1.0f);
    }
    EXPECT_EQ(counter.CurrentMoneyShow(), 37);
    EXPECT_GT(shown.size(), 4u);  // counted up, not jumped
    EXPECT_EQ(coins.Coins(), pool);
}

}  // namespace
