/*
 * Drives the ad components through simulated scenes and game time against the fixture's ad
 * network, and checks when an interstitial, app-open ad or banner is on screen. A test adds the
 * component before Start(), steps past the load latency, then causes the event that should or
 * should not show the ad. WatchToEnd() closes a showing ad. SaveData, MakeoverData and
 * AppLifecycle are changed through static calls, so tests that alter them put them back for later
 * ones.
 */
#include <gtest/gtest.h>

#include "engine/platform/AppLifecycle.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "game/core/MakeoverData.h"
#include "game/core/SaveData.h"
#include "game/services/AdServicesFixture.h"
#include "game/services/AdSlot.h"
#include "game/services/AppOpenAds.h"
#include "game/services/BannerAds.h"
#include "game/services/InterstitialAds.h"
#include "game/services/TestBanner.h"

namespace {

using testing_support::AdServicesFixture;

// Seconds a load takes here; waits go past it, to 1.1 s for example, so that frame rounding cannot
// leave an ad still on its way.
constexpr float Latency = 1.0f;

// One hole level played at `level`, then its makeover room; returns whether an interstitial came up there.
bool InterstitialAfterLevel(AdServicesFixture& fixture, int level) {
    fixture.LoadScene("Hole");
    game::SaveData::SetLevel(level);
    game::MakeoverData::Initialize();
    // 1.5 s lets the load begun at the start, or when the previous ad closed, finish before the
    // makeover room is entered.
    fixture.StepSeconds(Latency + 0.5f);
    fixture.LoadScene("Makeover");
    const bool shown = fixture.network->IsShowingFullScreenAd();
    // Left open, this ad would still be showing in the next level's room and be taken for a new
    // one.
    if (shown) fixture.WatchToEnd();
    return shown;
}

struct LevelsCase {
    const char* name;
    std::vector<int> levels;  // hole levels played in turn, each followed by its makeover room
    std::vector<bool> shown;  // an interstitial in each of those rooms
};

class InterstitialTest : public ::testing::TestWithParam<LevelsCase> {
protected:
    // Runs after the test body even when an assertion fails, so the level set by one case does not
    // reach the next.
    ~InterstitialTest() override {
        game::SaveData::SetLevel(0);
        game::MakeoverData::Initialize();
    }
};

TEST_P(InterstitialTest, ShowsInTheMakeoverRoomFromTheSecondLevelOnWheneverOneIsLoaded) {
    AdServicesFixture fixture(1.0, Latency);
    auto& ads = fixture.AddService<game::InterstitialAds>();
    fixture.Start();
    std::vector<bool> shown;
    for (int level : GetParam().levels) shown.push_back(InterstitialAfterLevel(fixture, level));
    EXPECT_EQ(shown, GetParam().shown);
    // For {false, true, true} the count is 2, and both the component's counter and the stored one
    // must match it.
    const int count = static_cast<int>(std::count(shown.begin(), shown.end(), true));
    EXPECT_EQ(ads.InterAdsWatched(), count);
    EXPECT_EQ(engine::SettingsStore::GetInt(game::InterstitialAds::CounterKey, 0), count);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, InterstitialTest,
    ::testing::Values(LevelsCase{"LevelZeroWonOrLostNeverShowsOne", {0, 0}, {false, false}},
                      LevelsCase{"EveryLaterLevelShowsOne", {0, 1, 2}, {false, true, true}},
                      LevelsCase{"ALostAndRepeatedLevelShowsOneEachTime", {3, 3, 3}, {true, true, true}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InterstitialAds, TheMakeoverSceneCallingTooNeverShowsASecondAdAndAnUnfilledOneIsLoadedInstead) {
    {
        AdServicesFixture fixture(1.0, Latency);
        auto& ads = fixture.AddService<game::InterstitialAds>();
        fixture.Start();
        game::SaveData::SetLevel(1);
        game::MakeoverData::Initialize();
        fixture.StepSeconds(Latency + 0.5f);
        fixture.LoadScene("Makeover");
        ads.ShowAfterMakeoverLoad();  // the makeover scene's own call
        fixture.WatchToEnd();
        // The closed ad is spent and its replacement needs another second, so this call has
        // nothing to show.
        ads.ShowAfterMakeoverLoad();
        EXPECT_FALSE(fixture.network->IsShowingFullScreenAd());
        EXPECT_EQ(ads.InterAdsWatched(), 1);
        EXPECT_FALSE(ads.IsAdAvailable());
        fixture.StepSeconds(Latency + 0.1f);
        EXPECT_TRUE(ads.IsAdAvailable()) << "the close loaded the next one";
    }
    {
        // With 0.0 in place of 1.0 no load brings an ad, so entering the room shows nothing and
        // counts nothing.
        AdServicesFixture fixture(0.0, Latency);
        auto& ads = fixture.AddService<game::InterstitialAds>();
        fixture.Start();
        fixture.StepSeconds(Latency + 0.5f);
        fixture.LoadScene("Makeover");
        EXPECT_FALSE(fixture.network->IsShowingFullScreenAd());
        EXPECT_EQ(ads.InterAdsWatched(), 0);
    }
    game::SaveData::SetLevel(0);
    game::MakeoverData::Initialize();
}

struct AppOpenTest : ::testing::Test {
    // The body runs before the fixture member is destroyed, and resets the static state after a
    // test that ended in the background.
    ~AppOpenTest() override { engine::AppLifecycle::Report(engine::AppLifecycle::State::Foreground); }
    void LeaveAndReturn() {
        engine::AppLifecycle::Report(engine::AppLifecycle::State::Background);
        // A frame between the two reports lets the world run while in the background, instead of
        // meeting only the final state.
        fixture.test.StepFrames(1);
        engine::AppLifecycle::Report(engine::AppLifecycle::State::Foreground);
        fixture.test.StepFrames(2);
    }
    AdServicesFixture fixture{1.0, Latency};
};

TEST_F(AppOpenTest, ReturningToTheAppShowsAReadyAdElseStartsLoadingOne) {
    auto& ads = fixture.AddService<game::AppOpenAds>();
    fixture.Start();
    fixture.StepSeconds(Latency + 0.1f);
    ASSERT_TRUE(ads.IsAdAvailable());

    LeaveAndReturn();
    EXPECT_TRUE(fixture.network->IsShowingFullScreenAd());
    fixture.WatchToEnd();
    // Leaving and coming back before the reload has arrived shows nothing and keeps loading.
    LeaveAndReturn();
    // The three frames of LeaveAndReturn() cover far less than the 1 s load, so the next ad cannot
    // be here yet.
    EXPECT_FALSE(fixture.network->IsShowingFullScreenAd());
    fixture.StepSeconds(Latency + 0.1f);
    EXPECT_TRUE(ads.IsAdAvailable());
}

TEST_F(AppOpenTest, GoingToTheBackgroundAloneShowsNothing) {
    auto& ads = fixture.AddService<game::AppOpenAds>();
    fixture.Start();
    fixture.StepSeconds(Latency + 0.1f);
    engine::AppLifecycle::Report(engine::AppLifecycle::State::Background);
    fixture.test.StepFrames(2);
    EXPECT_FALSE(fixture.network->IsShowingFullScreenAd());
    // Leaving must not use up the loaded ad: it stays ready for the return.
    EXPECT_TRUE(ads.IsAdAvailable());
}

TEST(BannerAds, TheBannerComesWithTheFirstHoleSceneAndStaysInTheMakeoverRoom) {
    AdServicesFixture fixture(1.0, Latency);
    fixture.test.world.AddSystem<engine::UiSystem>();
    fixture.network->drawAds = true;
    auto& banner = fixture.AddService<game::BannerAds>();
    fixture.Start("Loading");
    // Twice the latency, so a banner requested in the loading scene would have shown by now.
    fixture.StepSeconds(Latency * 2);
    EXPECT_FALSE(banner.HasBannerView());
    EXPECT_FALSE(fixture.network->BannerShowing());

    fixture.LoadScene("Hole");
    fixture.StepSeconds(Latency + 0.1f);
    EXPECT_TRUE(fixture.network->BannerShowing());
    fixture.LoadScene("Makeover");
    fixture.StepSeconds(Latency * 2);
    EXPECT_TRUE(fixture.network->BannerShowing());
    fixture.LoadScene("Hole");
    fixture.StepSeconds(Latency + 0.1f);
    const auto canvases = fixture.test.world.FindObjectsOfType<engine::Canvas>();
    // Counts the canvases at the banner's sort order: 0 would mean the strip was lost, 2 that
    // another was added.
    EXPECT_EQ(std::count_if(canvases.begin(), canvases.end(),
                            [](const engine::Canvas* canvas) {
                                return canvas->sortOrder == game::TestBanner::SortOrder;
                            }),
              1)
        << "a refresh draws no second strip";
}

}  // namespace

namespace {

// Two loads in flight: the first to finish fills the slot and shows; the second, finishing while it shows,
// is thrown away, so the showing ad is neither replaced nor orphaned: it ends as it should and its end
// reaches the component once.
TEST(AdSlotTest, ALoadFinishingWhileTheHeldAdShowsIsThrownAway) {
    testing_support::AdServicesFixture fixture(1.0, 1.0);
    fixture.Start();
    game::AdSlot slot(game::AdFormat::Interstitial);
    // Both loads share this counter, so a callback from the discarded ad as well would raise it to
    // 2.
    int spent = 0;
    // Requested at 0 s and due at 1.0 s; the second, requested at 0.5 s, is due at 1.5 s. The
    // checks fall at 1.1 s, with only the first in, and at 1.7 s, with both finished.
    slot.Load("first", {}, [&] { ++spent; });
    fixture.StepSeconds(0.5f);
    slot.Load("second", {}, [&] { ++spent; });
    fixture.StepSeconds(0.6f);
    ASSERT_TRUE(slot.CanShow());
    ASSERT_NE(slot.Show(), 0);
    fixture.StepSeconds(0.6f);  // the second load has finished
    EXPECT_TRUE(fixture.network->IsShowingFullScreenAd());
    EXPECT_FALSE(slot.CanShow()) << "the newer ad took the place of the one showing";
    fixture.WatchToEnd();
    EXPECT_EQ(spent, 1);
}

}  // namespace
