/*
 * Drives the loading scene frame by frame and checks how long the bar takes to fill, what its text
 * shows, whether an app-open ad comes up, and when the hole scene takes over. LoadingWorld sets up
 * both scenes, adds the services on request, and counts completions and hole loads, so a test can
 * tell one event from a repeated one. Tests step the world first and then read its state, with
 * times derived from frames rather than from a clock. Two tests differ: one uses a bare bar with
 * no loading system, the other reloads the loading scene to check what survives.
 */
#include <gtest/gtest.h>

#include "engine/tween/TweenSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/core/LoadingEvents.h"
#include "game/flow/LoadingProgressBar.h"
#include "game/flow/LoadingSystem.h"
#include "game/flow/LoadingText.h"
#include "game/flow/PersistentObject.h"
#include "game/flow/ScenePersistence.h"
#include "game/scenes/LoadingScene.h"
#include "game/services/AppOpenAds.h"
#include "game/services/LocalAdNetwork.h"
#include "support/TempDataDirectory.h"
#include "support/TestWorld.h"

namespace {

using testing_support::TestWorld;

// The loading scene of the game with a hole scene that only counts its loads, and, when asked, the persistent
// services (ads not drawn) built before it as the game builds them.
class LoadingWorld {
public:
    // The order matters: systems and services exist before the scene is built, and
    // ApplyPendingSceneLoad carries out the requested load at once, so the loading scene's objects
    // can be looked up as soon as the constructor returns.
    explicit LoadingWorld(std::optional<game::ServiceOptions> services) {
        test.world.AddSystem<engine::TweenSystem>();
        test.world.AddSystem<engine::UiSystem>();
        test.world.Scenes().Register(0, "Loading", game::BuildLoadingScene);
        test.world.Scenes().Register(1, "Hole", [this](engine::World&) { ++holeLoads; });
        if (services) game::BuildPersistentObject(test.world, *services);
        // Subscribed before the loading scene is built, so that no completion can go uncounted.
        completions.Add(game::LoadingEvents::OnLoadingComplete, this, &LoadingWorld::Completed);
        test.world.Scenes().LoadScene(0);
        test.world.ApplyPendingSceneLoad();
    }

    game::LoadingSystem* System() const { return test.world.FindObjectOfType<game::LoadingSystem>(); }
    // Dereferences the lookup without a check, so call it only while the world holds a
    // LoadingText.
    std::string Label() { return test.world.FindObjectOfType<game::LoadingText>()->Label()->text; }
    // Counts from the creation of the world and assumes frames of 1/60 s: 504 frames read as 8.4
    // s. Stepping with another frame length would make it wrong.
    double Seconds() const { return static_cast<double>(test.world.FrameCount()) / 60.0; }
    bool InHole() { return test.world.Scenes().ActiveSceneName() == "Hole"; }
    // Seconds of frames until the hole scene is active.
    float SecondsUntilHole(float limit) {
        float seconds = 0.0f;
        // The result is 0 when the hole scene is already active. On running out of time it is
        // simply the first sum to reach the limit, so a caller that must know the scene arrived
        // also checks InHole.
        while (!InHole() && seconds < limit) {
            test.StepFrames(1);
            seconds += 1.0f / 60.0f;
        }
        return seconds;
    }

    // Declared before the world, so the directory is destroyed after it.
    testing_support::TempDataDirectory data;
    TestWorld test;
    int holeLoads = 0;
    int completed = 0;

private:
    void Completed() { ++completed; }
    // Declared last and so destroyed first, before the world and the counter that Completed writes
    // to.
    engine::Subscriptions completions;
};

// 0.05 s wait and 0.35 s pop-in before filling starts, the fill itself, then 0.35 s of pop-out.
constexpr float Overhead = 0.05f + 0.35f + 0.35f;

TEST(LoadingScreenTest, WithoutAppOpenAdsTheBarFillsInEightSecondsCyclingItsTextAndCompletesOnce) {
    LoadingWorld scene(std::nullopt);
    EXPECT_EQ(scene.Label(), "Loading");
    // Wait and pop-in end at 0.40 s; the extra 0.02 s is a little more than one 1/60 s frame,
    // enough for filling to begin.
    scene.test.StepSeconds(0.05f + 0.35f + 0.02f);
    ASSERT_GT(scene.System()->LoadAmount(), 0.0f) << "filling starts once the text has popped in";

    // Each string stays a frame longer than ChangeTextTime: the change comes on the frame after it ran out.
    std::vector<std::string> seen{scene.Label()};
    // Each label is compared with the last one recorded, not with all of them, so the return to
    // "Loading" counts as the fifth entry and shows that the cycle wraps.
    while (seen.size() < 5) {
        scene.test.StepFrames(1);
        if (scene.Label() != seen.back()) seen.push_back(scene.Label());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading...", "Loading"}));

    scene.test.StepUntil([&] { return scene.completed > 0; }, 10.0f);
    EXPECT_EQ(scene.Label(), "Loading");
    EXPECT_GE(scene.System()->LoadAmount(), 1.0f);
    EXPECT_NEAR(scene.Seconds(), 0.05f + 0.35f + 8.0f, 0.1f);
    EXPECT_NEAR(scene.SecondsUntilHole(2.0f), 0.35f, 0.05f) << "the screen pops out, then the hole loads";
    // Checked after the hole scene has loaded, so a second completion raised during the pop-out
    // would be counted too.
    EXPECT_EQ(scene.completed, 1);
    EXPECT_EQ(scene.holeLoads, 1);
}

TEST(LoadingScreenTest, AnAppOpenAdReadyAtTheStartFillsTheBarInASecondAndShowsBeforeTheHoleScene) {
    LoadingWorld scene(game::ServiceOptions{1.0, 0.1, false});
    auto* network = scene.test.world.FindObjectOfType<game::LocalAdNetwork>();
    scene.test.StepUntil([&] { return scene.completed > 0; }, 10.0f);
    // The ad was ready after 0.1 s of the 0.4 s before filling began, so nearly all of the bar went fast.
    EXPECT_NEAR(scene.Seconds(), 0.05f + 0.35f + 1.0f, 0.1f);
    EXPECT_TRUE(network->IsShowingFullScreenAd()) << "the app-open ad shows at completion";
    EXPECT_FALSE(scene.InHole());
    // Half the ad's length, so the ad is still up when the scene is checked again.
    scene.test.StepSeconds(game::LocalAdNetwork::AppOpenSeconds * 0.5f);
    EXPECT_FALSE(scene.InHole()) << "game time stands while the ad shows, so the screen waits for it";
    // The limit covers the rest of the ad and the 0.35 s pop-out that follows it.
    scene.SecondsUntilHole(game::LocalAdNetwork::AppOpenSeconds + 1.0f);
    EXPECT_TRUE(scene.InHole());
    EXPECT_EQ(scene.completed, 1);
}

TEST(LoadingScreenTest, WithNoAppOpenFillTheBarFillsSlowlyAndNoAdShows) {
    LoadingWorld scene(game::ServiceOptions{0.0, 0.1, false});
    auto* network = scene.test.world.FindObjectOfType<game::LocalAdNetwork>();
    bool everShown = false;
    // The expected end is at 0.75 + 8 = 8.75 s; the 12 s cap keeps a load that fails to come from
    // looping forever.
    while (!scene.InHole() && scene.Seconds() < 12.0) {
        scene.test.StepFrames(1);
        // Polled on each frame, because an ad that came and went along the way would not show in a
        // check at the end.
        everShown = everShown || network->IsShowingFullScreenAd();
    }
    EXPECT_NEAR(scene.Seconds(), Overhead + 8.0f, 0.1f);
    EXPECT_FALSE(everShown);
}

TEST(LoadingScreenTest, ABarWithoutALoadingSystemWarnsAndLoadsTheHoleSceneAtOnce) {
    TestWorld test;
    int holeLoads = 0;
    test.world.Scenes().Register(0, "Bare", [](engine::World& world) {
        world.CreateObject("Bar").AddComponent<game::LoadingProgressBar>();
    });
    test.world.Scenes().Register(1, "Hole", [&holeLoads](engine::World&) { ++holeLoads; });
    test.world.Scenes().LoadScene(0);
    test.world.ApplyPendingSceneLoad();
    test.StepFrames(1);
    EXPECT_TRUE(test.log.Contains(engine::LogLevel::Warning, "no loading system found. directly loading hole scene"));
    EXPECT_EQ(holeLoads, 1);
}

// The persistent object is built before the first scene; scene loads, the loading scene's included, keep it.
TEST(LoadingScreenTest, ThePersistentObjectBuiltBeforeTheFirstSceneStaysSingleThroughSceneLoads) {
    LoadingWorld scene(game::ServiceOptions{1.0, 0.1, false});
    game::ScenePersistence* first = game::ScenePersistence::Instance();
    ASSERT_NE(first, nullptr);
    for (int load = 0; load < 2; ++load) {
        scene.SecondsUntilHole(15.0f);
        ASSERT_TRUE(scene.InHole());
        // Comparing with a list of exactly one pointer proves two things: the first object
        // survived, and no second one was built beside it.
        EXPECT_EQ(scene.test.world.FindObjectsOfType<game::ScenePersistence>(),
                  std::vector<game::ScenePersistence*>{first});
        EXPECT_NE(game::AppOpenAds::Instance, nullptr);
        // Leaves the hole scene again; otherwise the next pass would find InHole true at once and
        // test nothing.
        scene.test.world.Scenes().LoadScene(0);
        scene.test.StepFrames(1);
    }
}

}  // namespace
