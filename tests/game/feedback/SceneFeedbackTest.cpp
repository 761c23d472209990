#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/platform/Vibration.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/MakeoverBackendEvents.h"
#include "game/core/MakeoverData.h"
#include "game/core/MakeoverGameplayEvents.h"
#include "game/core/MakeoverUIEvents.h"
#include "game/feedback/SceneMusic.h"
#include "game/feedback/SoundSet.h"
#include "game/scenes/LoadingScene.h"
#include "engine/ui/UiSystem.h"
#include "game/scenes/FeedbackBuilder.h"
#include "support/TempDataDirectory.h"
#include "support/TestWorld.h"
#include "game/hole/HoleSceneFixture.h"
#include "game/makeover/MakeoverSceneFixture.h"

namespace {

// The effects are made once per process; the game makes them on a background task, these tests at once.
void MakeEffects() { game::SoundSet::Get().MakeNow(false); }

std::vector<std::string> Clips(const engine::World& world) {
    std::vector<std::string> clips;
    for (const auto& play : world.GetSystem<engine::AudioSystem>()->RecentPlays()) clips.push_back(play.clip);
    return clips;
}

// The real hole scene with one mug over the opening: it falls in and wins the level, so the scene's feedback
// object plays the game's own drop sound and buzzes once, and the win's time-up swooshes in, sounds the win
// sting and swooshes out before the coins pour into the counter.
TEST(SceneFeedbackTest, ACollectedItemSoundsAndBuzzesInTheRealScene) {
    MakeEffects();
    testing_support::HoleSceneFixture scene({{"mug", {0.0f, 0.0f}, 0.0f}});
    scene.StepSeconds(3.0f);
    ASSERT_EQ(scene.collectedPoints, std::vector<int>{1});
    EXPECT_EQ(Clips(scene.World()), (std::vector<std::string>{"item_drop", "swoosh_on", "win_sting", "swoosh_off", "coins_fall"}));
    const auto& buzzes = scene.World().GetSystem<engine::Vibration>()->RecentRequests();
    ASSERT_EQ(buzzes.size(), 1u);
    EXPECT_EQ(buzzes[0].milliseconds, 50);
}

// The makeover scene's feedback object carries the game's makeover clips: a landing knock, the furniture's
// "ta-da" for a size collected in full, the room's fanfare for a win, and a buzz per finished size.
TEST(SceneFeedbackTest, TheMakeoverFeedbackPlaysTheMakeoverClips) {
    MakeEffects();
    testing_support::TempDataDirectory data;
    testing_support::TestWorld test;
    test.world.AddSystem<engine::TweenSystem>();
    test.world.AddSystem<engine::AudioSystem>(test.world);
    auto& vibration = test.world.AddSystem<engine::Vibration>(test.world);
    game::MakeoverData::SetMaxAmounts(1, 0, 0, 0);
    game::MakeoverData::Initialize();
    game::MakeoverData::AddSmall();
    {
        engine::World::Batch batch(test.world);
        game::FeedbackBuilder::BuildMakeover(test.world);
    }
    test.StepFrames(1);
    game::MakeoverGameplayEvents::ItemFallEvent();
    game::MakeoverUIEvents::SmallFinishedEvent();
    game::MakeoverUIEvents::MediumFinishedEvent();
    test.StepSeconds(0.6f);
    game::MakeoverBackendEvents::MakeoverSceneEndEvent(true);
    EXPECT_EQ(Clips(test.world), (std::vector<std::string>{"makeover_item_drop", "furniture_complete", "room_complete"}));
    EXPECT_EQ(vibration.RecentRequests().size(), 2u);
    game::MakeoverData::SetMaxAmounts(0, 0, 0, 0);
    game::MakeoverData::Initialize();
}

// The real makeover scene carries the same feedback object: a landing knocks, and a won level's end plays the
// fanfare.
TEST(SceneFeedbackTest, TheRealMakeoverSceneSoundsLandingsAndTheWin) {
    MakeEffects();
    testing_support::MakeoverSceneFixture scene({{14, 0, 0, 0}, {14, 0, 0, 0}, 0});
    scene.test.StepFrames(1);
    game::MakeoverGameplayEvents::ItemFallEvent();
    game::MakeoverBackendEvents::MakeoverSceneEndEvent(true);
    EXPECT_EQ(Clips(scene.World()), (std::vector<std::string>{"makeover_item_drop", "room_complete"}));
}

// Each of the real scenes loops its own music: the loading screen's, the hole's and the room's.
TEST(SceneFeedbackTest, EachSceneLoopsItsOwnMusic) {
    game::SoundSet& sounds = game::SoundSet::Get();
    const auto loopOf = [](engine::World& world) {
        const auto* music = world.FindObjectOfType<game::SceneMusic>();
        return music ? music->loop : nullptr;
    };
    {
        testing_support::TestWorld test;
        test.world.AddSystem<engine::TweenSystem>();
        test.world.AddSystem<engine::UiSystem>();
        test.world.AddSystem<engine::AudioSystem>(test.world);
        test.world.Scenes().Register(0, "Loading", game::BuildLoadingScene);
        test.world.Scenes().LoadScene(0);
        test.world.ApplyPendingSceneLoad();
        EXPECT_EQ(loopOf(test.world), &sounds.loadingMusic);
    }
    {
        testing_support::HoleSceneFixture hole({{"mug", {0.0f, 6.0f}}});
        EXPECT_EQ(loopOf(hole.World()), &sounds.holeMusic);
    }
    testing_support::Tallies tallies;
    tallies.level = 2;
    testing_support::MakeoverSceneFixture makeover(tallies);
    EXPECT_EQ(loopOf(makeover.World()), &sounds.makeoverMusic);
}

}  // namespace
