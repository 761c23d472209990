/*
 * Plays the local ad network with its ads drawn, tapping the screen as a player would. An ad is
 * loaded with a callback that hands back its id, handlers are attached to that id, and the ad is
 * shown and then closed by a tap or left to run out. The tests count clicks on the game
 * underneath, rewards, closes and failures to pin down which callbacks come, and that load and
 * failure callbacks wait until after the call that caused them.
 */
#include "game/services/LocalAdNetwork.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/services/TestAdScreen.h"
#include "support/TempDataDirectory.h"
#include "support/UiTestWorld.h"

namespace {

using game::AdFormat;
using game::ImpressionId;

// A drawn local ad network over a game whose whole screen is one button, as a player meets it.
struct DrawnNetwork {
    DrawnNetwork() {
        engine::RectTransform& rect = ui.AddRect("Game button", ui.Root(), glm::vec2(0.0f));
        rect.Stretch();
        rect.GetGameObject().AddComponent<engine::Image>().raycastTarget = true;
        // The click action captures this, so the struct has to stay where it was built for as long
        // as the UI can deliver clicks.
        rect.GetGameObject().AddComponent<engine::Button>().AddClickAction([this] { ++gameClicks; });
        engine::GameObject& persistent = ui.world.CreateObject("Persistent");
        network = &persistent.AddComponent<game::LocalAdNetwork>();
        network->latencySeconds = 0.5;
        ui.StepFrames(1);
    }

    void Tap(glm::vec2 point) {
        ui.Press(point);
        ui.Release(point);
    }
    // Works only while an ad screen is up, because the lookup gives null once the ad has closed.
    // The centre of the rectangle is local to the button, so it goes through the button's
    // transform before it can serve as a tap point.
    glm::vec2 CloseButtonCentre() {
        engine::GameObject* close = ui.world.FindObjectOfType<game::TestAdScreen>()->CloseButton();
        const auto* rect = close->GetComponent<engine::RectTransform>();
        return glm::vec2(close->GetTransform().TransformPoint(glm::vec3(rect->Rect().Center(), 0.0f)));
    }

    // Declared before the UI world so that the directory is created first and removed last, after
    // the world and its objects are gone.
    testing_support::TempDataDirectory data;
    testing_support::UiTestWorld ui{540, 960};
    game::LocalAdNetwork* network = nullptr;
    int gameClicks = 0;
};

TEST(LocalAdNetworkTest, AShownAdTakesEveryTouchAndPausesTheGameAndItsCloseButtonEndsItWithoutAReward) {
    DrawnNetwork drawn;
    game::AdId ad = 0;
    drawn.network->Load(AdFormat::Rewarded, "unit", {}, [&ad](const game::AdLoadResult& result) { ad = result.ad; });
    EXPECT_EQ(ad, 0u) << "a load never answers inside the call";
    drawn.ui.StepSeconds(0.6f);
    ASSERT_NE(ad, 0u);

    const glm::vec2 middle(270.0f, 480.0f);
    // The point is the middle of the 540 by 960 screen. This first tap proves that it hits the
    // game button, so a count that stays at 1 under the ad means the ad took the touch.
    drawn.Tap(middle);
    ASSERT_EQ(drawn.gameClicks, 1);

    int rewards = 0;
    std::vector<ImpressionId> closed;
    drawn.network->OnClosed(ad, [&closed](ImpressionId impression) { closed.push_back(impression); });
    const ImpressionId impression = drawn.network->Show(ad, [&rewards](ImpressionId) { ++rewards; });
    ASSERT_NE(impression, 0u);
    EXPECT_EQ(drawn.ui.world.TimeScale(), 0.0f);
    drawn.Tap(middle);
    EXPECT_EQ(drawn.gameClicks, 1) << "the game under the ad hears nothing";

    // No time has been stepped on since Show except for the taps, so the countdown can't have
    // finished and the close must bring no reward.
    drawn.Tap(drawn.CloseButtonCentre());
    drawn.ui.StepFrames(1);
    EXPECT_FALSE(drawn.network->IsShowingFullScreenAd());
    EXPECT_EQ(rewards, 0) << "closed before its countdown ran out";
    EXPECT_EQ(closed, std::vector<ImpressionId>{impression});
    EXPECT_EQ(drawn.ui.world.TimeScale(), 1.0f);
    EXPECT_EQ(drawn.ui.world.FindObjectOfType<game::TestAdScreen>(), nullptr);
    drawn.Tap(middle);
    EXPECT_EQ(drawn.gameClicks, 2);
}

TEST(LocalAdNetworkTest, AnAdShowsOnceAndASecondShowFailsLaterWithoutAReward) {
    DrawnNetwork drawn;
    game::AdId ad = 0;
    drawn.network->Load(AdFormat::Rewarded, "unit", {}, [&ad](const game::AdLoadResult& result) { ad = result.ad; });
    drawn.ui.StepSeconds(0.6f);
    int rewards = 0;
    int failures = 0;
    drawn.network->OnFailedToShow(ad, [&failures](const std::string&) { ++failures; });
    drawn.network->Show(ad, [&rewards](ImpressionId) { ++rewards; });
    // The extra 0.2 seconds carries the showing past its full length without a tap, so the reward
    // comes from the countdown alone.
    drawn.ui.StepSeconds(game::LocalAdNetwork::RewardedSeconds + 0.2f);
    EXPECT_EQ(rewards, 1) << "watched to the end";
    EXPECT_FALSE(drawn.network->CanShow(ad));

    // An impression id of 0 means nothing was shown. The callback passed here would raise rewards
    // to 2 if it ever ran, which the last check rules out.
    EXPECT_EQ(drawn.network->Show(ad, [&rewards](ImpressionId) { ++rewards; }), 0u);
    EXPECT_EQ(failures, 0) << "a failure is reported later, never inside the call";
    drawn.ui.StepFrames(1);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(drawn.network->IsShowingFullScreenAd());
    EXPECT_EQ(rewards, 1);
}

}  // namespace
