#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/platform/Vibration.h"
#include "game/hole/HoleSceneFixture.h"

namespace {

// The real hole scene with one mug over the opening: it falls in and wins the level, so the scene's feedback
// object plays the game's own drop sound and buzzes once, and the win's time-up swooshes in
// and out before the coins pour into the counter.
TEST(HoleFeedbackTest, ACollectedItemSoundsAndBuzzesInTheRealScene) {
    testing_support::HoleSceneFixture scene({{"mug", {0.0f, 0.0f}, 0.0f}});
    scene.StepSeconds(3.0f);
    ASSERT_EQ(scene.collectedPoints, std::vector<int>{1});
    std::vector<std::string> clips;
    for (const auto& play : scene.World().GetSystem<engine::AudioSystem>()->RecentPlays()) clips.push_back(play.clip);
    EXPECT_EQ(clips, (std::vector<std::string>{"item_drop", "swoosh_on", "swoosh_off", "coins_fall"}));
    const auto& buzzes = scene.World().GetSystem<engine::Vibration>()->RecentRequests();
    ASSERT_EQ(buzzes.size(), 1u);
    EXPECT_EQ(buzzes[0].milliseconds, 50);
}

}  // namespace
