/*
 * Checks the curtain that hides scene changes: it covers a new scene, slides up and away, and on
 * leaving rises from below to cover the screen before the next scene loads. CurtainWorld registers
 * two scenes whose curtains lead to each other and records the name of each loaded scene. The
 * tests step time to chosen moments of the slide and compare the curtain's height with its own
 * size.
 */
#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GeneralEvents.h"
#include "game/scenes/SceneCurtain.h"
#include "support/TestWorld.h"

namespace {

using game::GeneralEvents;
using testing_support::TestWorld;

constexpr int PlayIndex = 1;
constexpr int NextIndex = 2;

// Two small scenes with a curtain each: "Play" leads to "Next". A world with tweens and the UI.
class CurtainWorld {
public:
    CurtainWorld() {
        engine::Screen::SetSize(540, 960);
        test.world.AddSystem<engine::TweenSystem>();
        test.world.AddSystem<engine::UiSystem>();
        test.world.Scenes().Register(PlayIndex, "Play",
                                     [](engine::World& world) { game::BuildSceneCurtain(world, NextIndex); });
        test.world.Scenes().Register(NextIndex, "Next",
                                     [](engine::World& world) { game::BuildSceneCurtain(world, PlayIndex); });
        // Added before the first load, so that load is recorded as well: the list holds one name
        // once the constructor is done.
        test.world.Scenes().AddSceneLoadedListener(
            [this](const std::string& name) { loads.push_back(name); });
        test.world.Scenes().LoadScene(PlayIndex);
        test.world.ApplyPendingSceneLoad();
    }

    // The curtain's height above its covering position, in canvas units.
    float CurtainY() { return test.world.FindObjectByName("Curtain")->GetTransform().LocalPosition().y; }
    float ScreenHeight() {
        // Looked up afresh on each call because each scene builds its own curtain; a pointer kept
        // across a load would belong to the scene left behind.
        return test.world.FindObjectByName("Curtain")->GetComponent<engine::RectTransform>()->Size().y;
    }

    TestWorld test;
    std::vector<std::string> loads;
};

TEST(SceneFlowTest, TheCurtainCoversTheFirstFrameThenSlidesUpAndAway) {
    CurtainWorld scene;
    scene.test.StepFrames(1);
    EXPECT_EQ(scene.CurtainY(), 0.0f);
    // About 0.3 s in, the slide is under way, so the height lies strictly between covering and
    // gone; another 0.3 s completes it.
    scene.test.StepSeconds(0.05f + 0.25f);
    EXPECT_GT(scene.CurtainY(), 0.0f);
    EXPECT_LT(scene.CurtainY(), scene.ScreenHeight());
    scene.test.StepSeconds(0.3f);
    EXPECT_NEAR(scene.CurtainY(), scene.ScreenHeight(), 1e-3f);
}

struct LeaveCase {
    const char* name;
    void (*raise)();
    const char* loaded;
};

class SceneLeaveTest : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(SceneLeaveTest, TheCurtainRisesFromBelowCoversTheScreenAndOnlyThenTheSceneLoads) {
    CurtainWorld scene;
    // Long enough for the opening slide to finish, so the curtain is out of view before leaving
    // begins.
    scene.test.StepSeconds(1.0f);
    const float height = scene.ScreenHeight();
    GetParam().raise();
    scene.test.StepFrames(1);
    EXPECT_LT(scene.CurtainY(), -0.9f * height);  // entering from below the screen
    scene.test.StepSeconds(0.5f);
    EXPECT_NEAR(scene.CurtainY(), 0.0f, 1e-3f);
    // The screen is already covered, yet no second load has happened: the cover comes first.
    EXPECT_EQ(scene.loads.size(), 1u);  // only the first load so far

    // A delayed call still pending at the load never fires in the next scene.
    bool fired = false;
    // Due after 0.2 s, while the load comes within the next 0.05 s. The steps after the load run
    // well past the due time, so a call that outlived its scene would be seen.
    engine::Tween::DelayedCall(scene.test.world, 0.2f, [&fired] { fired = true; });
    scene.test.StepSeconds(0.05f);
    ASSERT_EQ(scene.loads.size(), 2u);
    EXPECT_EQ(scene.loads.back(), GetParam().loaded);
    scene.test.StepFrames(1);
    EXPECT_EQ(scene.CurtainY(), 0.0f);  // the new scene opens covered
    scene.test.StepSeconds(0.5f);
    EXPECT_FALSE(fired);
}

INSTANTIATE_TEST_SUITE_P(
    FinishAndReset, SceneLeaveTest,
    ::testing::Values(LeaveCase{"SceneFinishLoadsTheNextScene", GeneralEvents::SceneFinishEvent, "Next"},
                      LeaveCase{"ResetSceneReloadsTheActiveOne", GeneralEvents::ResetSceneEvent, "Play"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
