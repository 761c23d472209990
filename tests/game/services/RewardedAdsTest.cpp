#include "game/services/RewardedAds.h"

#include <gtest/gtest.h>

#include "engine/platform/SettingsStore.h"
#include "game/services/AdServicesFixture.h"
#include "game/services/FirebaseManager.h"

namespace {

using game::RewardType;
using testing_support::AdServicesFixture;
using testing_support::RewardRecorder;

constexpr float Latency = 1.0f;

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
    fixture.StepSeconds(Latency - 0.1f);
    EXPECT_FALSE(ads->canShowAd());
    fixture.StepSeconds(0.2f);
    ASSERT_TRUE(ads->HolderReady(1));
    ASSERT_TRUE(ads->HolderReady(2));

    ads->ShowCorrectAd(RewardType::Size);
    EXPECT_TRUE(fixture.network->IsShowingFullScreenAd());
    EXPECT_FALSE(ads->HolderReady(1));
    EXPECT_TRUE(ads->HolderReady(2));
    EXPECT_TRUE(ads->canShowAd());
    EXPECT_TRUE(recorder.rewards.empty()) << "a reward comes only at the end of the ad";

    fixture.WatchToEnd();
    EXPECT_EQ(recorder.rewards, std::vector<RewardType>{RewardType::Size});
    EXPECT_EQ(ads->RewardedAdsWatched(), 1);
    EXPECT_NE(fixture.data.Read("settings.json").find("\"rewarded_ads\":1"), std::string::npos);

    ads->ShowCorrectAd(RewardType::Timer);
    EXPECT_TRUE(fixture.network->IsShowingFullScreenAd()) << "holder 2 serves the next request at once";
    fixture.WatchToEnd();
    EXPECT_EQ(recorder.rewards, (std::vector<RewardType>{RewardType::Size, RewardType::Timer}));
}

TEST_F(RewardedAdsTest, AnEarlyCloseGrantsNothingLogsNothingAndReloadsTheHolder) {
    fixture.Start();
    fixture.StepSeconds(Latency + 0.1f);
    ads->ShowCorrectAd(RewardType::Speed);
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

struct RewardedAdsNoFillTest : RewardedAdsTest {
    RewardedAdsNoFillTest() : RewardedAdsTest(0.0) {}
};

TEST_F(RewardedAdsNoFillTest, ARequestWithNoAdReadyChangesNothingAndGrantsNothing) {
    fixture.Start();
    fixture.StepSeconds(Latency * 3);
    EXPECT_FALSE(ads->canShowAd());
    ads->ShowCorrectAd(RewardType::Revive);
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
    fixture.LoadScene("Makeover");
    fixture.WatchToEnd();
    EXPECT_TRUE(recorder.rewards.empty());
    EXPECT_EQ(ads->RewardedAdsWatched(), 1);
    EXPECT_TRUE(fixture.test.log.Contains(engine::LogLevel::Info,
                                          "Rewarded ad reward arrived after the scene changed; nothing granted"));
}

// The counter lives in the settings store, so it carries on from whatever an earlier run left there.
TEST(RewardedAdsMilestones, TheFirstFifthAndTwentyFifthRewardEachLogOneMilestoneAcrossRestarts) {
    const struct {
        int stored;
        const char* milestone;
    } cases[] = {{0, "rewarded_1"}, {1, nullptr}, {4, "rewarded_5"}, {5, nullptr}, {24, "rewarded_25"}, {25, nullptr}};
    for (const auto& each : cases) {
        AdServicesFixture fixture(1.0, Latency);
        fixture.data.Write("settings.json", "{\"rewarded_ads\":" + std::to_string(each.stored) + "}");
        auto& ads = fixture.AddService<game::RewardedAds>();
        fixture.AddService<game::FirebaseManager>();
        fixture.Start();
        fixture.StepSeconds(Latency + 0.1f);
        ads.ShowCorrectAd(RewardType::Timer);
        fixture.WatchToEnd();

        const std::string after = std::to_string(each.stored + 1);
        EXPECT_EQ(ads.RewardedAdsWatched(), each.stored + 1) << each.stored;
        EXPECT_NE(fixture.data.Read("settings.json").find("\"rewarded_ads\":" + after), std::string::npos);
        if (each.milestone) {
            EXPECT_EQ(fixture.test.log.Count(engine::LogLevel::Info,
                                             std::string("$$ Firebase Event: ") + each.milestone),
                      1);
        }
        EXPECT_EQ(fixture.test.log.ContainsSubstring(engine::LogLevel::Info, "Firebase Event: rewarded_"),
                  each.milestone != nullptr)
            << each.stored;
    }
}

}  // namespace
