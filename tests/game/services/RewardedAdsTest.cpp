/*
 * Follows a rewarded ad from load to reward: two holders each keep an ad, a request shows one of
 * them, and a recorder notes every upgrade reward that comes out at the end. The tests check three
 * outcomes side by side, namely the reward raised, the counter kept in the settings store and the
 * analytics line in the log, because an ad can be counted without granting anything. The last test
 * starts from stored counts to check which ones are logged as milestones.
 */
#include <gtest/gtest.h>

#include "engine/platform/SettingsStore.h"
#include "game/core/MakeoverData.h"
#include "game/core/SaveData.h"
#include "game/services/AdServicesFixture.h"
#include "game/services/FirebaseManager.h"
#include "game/services/InterstitialAds.h"
#include "game/services/RewardedAds.h"

namespace {

using game::RewardType;
using testing_support::AdServicesFixture;
using testing_support::RewardRecorder;

constexpr float Latency = 1.0f;

// Services are added here but no scene is loaded; each test calls Start itself, and the loads
// begin with that scene. The recorder is declared after the fixture, so it subscribes before any
// test body runs and unsubscribes before the world goes away.
struct RewardedAdsTest : ::testing::Test {
    explicit RewardedAdsTest(double fill = 1.0) : fixture(fill, Latency) {
        ads = &fixture.AddService<game::RewardedAds>();
        fixture.AddService<game::FirebaseManager>();
    }
    AdServicesFixture fixture;
    game::RewardedAds* ads = nullptr;
    RewardRecorder recorder;
};

TEST_F(RewardedAdsTest, BothHoldersLoadOnSceneLoadAfterTheLatencyAndTheFirstRequestUsesHolderOne) {
    fixture.Start();
    // At 0.9 seconds nothing may be ready, and at 1.1 both holders must be, which brackets the one
    // second latency from both sides.
    fixture.StepSeconds(Latency - 0.1f);
    EXPECT_FALSE(ads->canShowAd());
    fixture.StepSeconds(0.2f);
    ASSERT_TRUE(ads->HolderReady(1));
    ASSERT_TRUE(ads->HolderReady(2));

    ads->ShowCorrectAd(RewardType::Size);
    EXPECT_TRUE(fixture.network->IsShowingFullScreenAd());
    // A holder is spent as soon as its ad shows, not when the ad ends. canShowAd stays true during
    // the showing only because holder 2 is still full.
    EXPECT_FALSE(ads->HolderReady(1));
    EXPECT_TRUE(ads->HolderReady(2));
    EXPECT_TRUE(ads->canShowAd());
    EXPECT_TRUE(recorder.rewards.empty()) << "a reward comes only at the end of the ad";

    fixture.WatchToEnd();
    EXPECT_EQ(recorder.rewards, std::vector<RewardType>{RewardType::Size});
    EXPECT_EQ(ads->RewardedAdsWatched(), 1);
    // Reads the file itself, so the count is known to be on disk and not just in memory.
    EXPECT_NE(fixture.data.Read("settings.json").find("\"rewarded_ads\":1"), std::string::npos);

    ads->ShowCorrectAd(RewardType::Timer);
    EXPECT_TRUE(fixture.network->IsShowingFullScreenAd()) << "holder 2 serves the next request at once";
    fixture.WatchToEnd();
    EXPECT_EQ(recorder.rewards, (std::vector<RewardType>{RewardType::Size, RewardType::Timer}));
}

// Each scene load asks again for a holder still loading. Were a load that a later one overtook thrown away,
// scenes loaded faster than the latency would never see an ad; the first load to arrive fills the holder.
TEST_F(RewardedAdsTest, ScenesLoadedFasterThanTheLatencyStillGetAnAd) {
    fixture.Start();
    // Scenes change at about 0.6 and 1.2 seconds. The load from the start arrives at about 1.0,
    // between them, while the one asked for at 0.6 is not due until about 1.6. Both holders can be
    // ready at 1.2 only if the second request left the first one standing.
    for (const char* scene : {"Makeover", "Hole"}) {
        fixture.StepSeconds(Latency * 0.6f);
        fixture.LoadScene(scene);
    }
    EXPECT_TRUE(ads->HolderReady(1));
    EXPECT_TRUE(ads->HolderReady(2));
    fixture.StepSeconds(Latency);  // the later loads arrive too, and are the extras
    ads->ShowCorrectAd(RewardType::Speed);
    fixture.WatchToEnd();
    EXPECT_EQ(recorder.rewards, std::vector<RewardType>{RewardType::Speed});
}

TEST_F(RewardedAdsTest, AnEarlyCloseGrantsNothingLogsNothingAndReloadsTheHolder) {
    fixture.Start();
    fixture.StepSeconds(Latency + 0.1f);
    ads->ShowCorrectAd(RewardType::Speed);
    // Halfway through the countdown the ad is closed from the network's side. The two frames that
    // follow let the callbacks of the close arrive, so the empty reward list isn't just a matter
    // of looking too early.
    fixture.StepSeconds(game::LocalAdNetwork::RewardedSeconds * 0.5f);
    fixture.network->CloseShowingAd();
    fixture.test.StepFrames(2);

    EXPECT_FALSE(fixture.network->IsShowingFullScreenAd());
    EXPECT_TRUE(recorder.rewards.empty());
    EXPECT_EQ(ads->RewardedAdsWatched(), 0);
    EXPECT_FALSE(fixture.test.log.ContainsSubstring(engine::LogLevel::Info, "rewarded_1"));
    EXPECT_FALSE(ads->HolderReady(1));
    fixture.StepSeconds(Latency + 0.1f);
    EXPECT_TRUE(ads->HolderReady(1)) << "the close reloaded the spent holder";
}

// Passes a fill rate of 0 to the base, so every load fails and no holder is ever filled.
struct RewardedAdsNoFillTest : RewardedAdsTest {
    RewardedAdsNoFillTest() : RewardedAdsTest(0.0) {}
};

TEST_F(RewardedAdsNoFillTest, ARequestWithNoAdReadyChangesNothingAndGrantsNothing) {
    fixture.Start();
    fixture.StepSeconds(Latency * 3);
    EXPECT_FALSE(ads->canShowAd());
    ads->ShowCorrectAd(RewardType::Revive);
    // Waits longer than a whole ad lasts, so a reward wrongly started by the request would have
    // come by now. The key must be missing altogether, not stored as 0, and a time scale of 1
    // shows that the game was not left paused.
    fixture.StepSeconds(game::LocalAdNetwork::RewardedSeconds + 1.0f);
    EXPECT_FALSE(fixture.network->IsShowingFullScreenAd());
    EXPECT_TRUE(recorder.rewards.empty());
    EXPECT_FALSE(engine::SettingsStore::HasKey(game::RewardedAds::CounterKey));
    EXPECT_EQ(fixture.test.world.TimeScale(), 1.0f);
}

TEST_F(RewardedAdsTest, ARewardThatArrivesAfterTheSceneChangedIsCountedButGrantsNothing) {
    fixture.Start();
    fixture.StepSeconds(Latency + 0.1f);
    ads->ShowCorrectAd(RewardType::Size);
    // The scene changes while the ad is still showing. The ad components sit on an object that
    // survives scene loads, so the reward still finds its receiver: the counter goes to 1, but no
    // upgrade reward is raised in a scene that didn't ask for it.
    fixture.LoadScene("Makeover");
    fixture.WatchToEnd();
    EXPECT_TRUE(recorder.rewards.empty());
    EXPECT_EQ(ads->RewardedAdsWatched(), 1);
    EXPECT_TRUE(fixture.test.log.Contains(engine::LogLevel::Info,
                                          "Rewarded ad reward arrived after the scene changed; nothing granted"));
}

// Each counter lives in the settings store, so it carries on from whatever an earlier run left there.
TEST(AdMilestones, TheFirstFifthAndTwentyFifthRewardAndInterstitialEachLogOneMilestoneAcrossRestarts) {
    // One row per ad kind lets both go through the same cases. The watch functions are plain
    // function pointers, so their lambdas can't capture anything and must reach the ads through
    // the static instance or the fixture argument.
    struct Kind {
        const char* key;
        const char* prefix;
        // Watches one ad of the kind to its end in a started fixture.
        void (*watch)(AdServicesFixture& fixture);
    };
    const Kind kinds[] = {
        {game::RewardedAds::CounterKey, "rewarded",
         [](AdServicesFixture&) { game::RewardedAds::Instance->ShowCorrectAd(RewardType::Timer); }},
        {game::InterstitialAds::CounterKey, "inter",
         [](AdServicesFixture& fixture) {
             // The level is raised to 1 first because level 0 brings no interstitial. Entering the
             // makeover room then shows the ad loaded during the wait after Start.
             game::SaveData::SetLevel(1);
             game::MakeoverData::Initialize();
             fixture.LoadScene("Makeover");
         }},
    };
    // The stored count is the one before the ad is watched, so the milestone belongs to stored +
    // 1: 4 becomes 5 and logs a line, while 5 becomes 6 and logs none. Each milestone is paired
    // with the count right after it, to catch a line that repeats.
    const struct {
        int stored;
        int milestone;  // 0: none
    } cases[] = {{0, 1}, {1, 0}, {4, 5}, {5, 0}, {24, 25}, {25, 0}};
    for (const Kind& kind : kinds) {
        for (const auto& each : cases) {
            SCOPED_TRACE(std::string(kind.prefix) + " after " + std::to_string(each.stored));
            AdServicesFixture fixture(1.0, Latency);
            // Written before the services are added, so that they start from this count. A new
            // fixture with its own directory for every case stands in for a restart of the game.
            fixture.data.Write("settings.json",
                               "{\"" + std::string(kind.key) + "\":" + std::to_string(each.stored) + "}");
            fixture.AddService<game::FirebaseManager>();
            fixture.AddService<game::RewardedAds>();
            fixture.AddService<game::InterstitialAds>();
            fixture.Start();
            fixture.StepSeconds(Latency + 0.1f);
            kind.watch(fixture);
            fixture.WatchToEnd();

            const std::string after = std::to_string(each.stored + 1);
            EXPECT_NE(fixture.data.Read("settings.json").find("\"" + std::string(kind.key) + "\":" + after),
                      std::string::npos);
            const std::string logged = std::string("$$ Firebase Event: ") + kind.prefix + "_";
            if (each.milestone) {
                EXPECT_EQ(
                    fixture.test.log.Count(engine::LogLevel::Info, logged + std::to_string(each.milestone)),
                    1);
            }
            // Matches the prefix without a number, so in a case without a milestone a line for any
            // count at all makes it fail.
            EXPECT_EQ(fixture.test.log.ContainsSubstring(engine::LogLevel::Info, logged),
                      each.milestone != 0);
        }
    }
    game::SaveData::SetLevel(0);
    game::MakeoverData::Initialize();
}

}  // namespace
