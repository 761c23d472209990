/*
 * Runs the rewarded ads against a network whose callbacks are delivered in random order, and
 * checks that each showing watched to its end grants exactly one reward. The scripted network puts
 * every load result, reward, close and failure into one pool, and the test mixes requests, ends of
 * showings and single deliveries, then empties the pool. All randomness comes from the seed, so a
 * failing seed can be run again.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "game/services/AdServicesFixture.h"
#include "game/services/RewardedAds.h"

namespace {

using game::AdId;
using game::ImpressionId;

// An ad network whose callbacks wait in one pool until the test delivers them, in any order it likes, as a
// real SDK's may arrive. Loads succeed or fail as the test decides; a showing ends watched to the end (reward
// and close, the reward sometimes reported twice, as a faulty SDK might) or closed early (close only).
class ScriptedAdNetwork : public game::AdNetwork {
public:
    explicit ScriptedAdNetwork(std::uint32_t seed) : random(seed) {}

    void Initialize(std::function<void()> done) override { pending.push_back(std::move(done)); }
    void Load(game::AdFormat, const std::string&, const game::AdRequest&, LoadCallback done) override {
        // Whether the load fills is drawn at the call, but the ad gets its id only on delivery.
        // The ad is entered in the map before done runs, so the callback can attach its handlers
        // or show the ad straight away.
        const bool filled = Chance(0.8);
        pending.push_back([this, filled, done = std::move(done)] {
            game::AdLoadResult result;
            if (filled) {
                result.ad = nextId++;
                ads[result.ad] = {};
            } else {
                result.error = "No fill";
            }
            done(result);
        });
    }
    // False for an unknown or destroyed ad as well as for one already shown, so an ad can be shown
    // once at most.
    bool CanShow(AdId ad) const override {
        const auto found = ads.find(ad);
        return found != ads.end() && !found->second.shown;
    }
    ImpressionId Show(AdId ad, RewardCallback onReward) override {
        // One showable ad in ten is refused at random. Such an ad is not marked as shown, and its
        // failure goes into the pool like any other callback, so the caller learns of it at once
        // only through the 0 it gets back.
        if (!CanShow(ad) || Chance(0.1)) {
            pending.push_back([this, ad] { Failed(ad); });
            return 0;
        }
        ads[ad].shown = true;
        // Ads and impressions draw from the same counter, so an ad id never equals an impression
        // id and mixing the two up can't pass unnoticed. Counting starts at 1, which leaves 0 free
        // to mean none.
        const ImpressionId impression = nextId++;
        showings.push_back({ad, impression, std::move(onReward)});
        return impression;
    }
    void OnClosed(AdId ad, ClosedCallback handler) override { ads[ad].closed = std::move(handler); }
    void OnFailedToShow(AdId ad, FailedCallback handler) override { ads[ad].failed = std::move(handler); }
    void Destroy(AdId ad) override { ads.erase(ad); }
    bool IsShowingFullScreenAd() const override { return !showings.empty(); }
    game::BannerId CreateBanner(const std::string&) override { return 0; }
    void LoadBanner(game::BannerId, const game::AdRequest&) override {}
    void DestroyBanner(game::BannerId) override {}
    int AddAppStateListener(AppStateCallback) override { return 0; }
    void RemoveAppStateListener(int) override {}

    bool Chance(double probability) { return std::bernoulli_distribution(probability)(random); }

    // Ends the oldest showing; returns whether it was watched to the end.
    bool EndShowing() {
        // Taken out of the list before its callbacks are queued. The reward and the close enter
        // the pool as separate entries, so the close may well be delivered before the reward, or
        // between two reports of the same reward.
        Showing showing = std::move(showings.front());
        showings.erase(showings.begin());
        const bool watched = Chance(0.6);
        if (watched) {
            const int reports = Chance(0.2) ? 2 : 1;
            for (int i = 0; i < reports; ++i)
                pending.push_back(
                    [reward = showing.reward, impression = showing.impression] { reward(impression); });
        }
        pending.push_back([this, ad = showing.ad, impression = showing.impression] {
            // The handler is looked up on delivery, so the close of an ad destroyed in the
            // meantime is dropped. A queued reward carries its own copy of the callback and still
            // arrives. The handler is copied before the call because it may destroy the ad, which
            // would erase the function while it runs.
            if (const auto found = ads.find(ad); found != ads.end() && found->second.closed) {
                const ClosedCallback closed = found->second.closed;
                closed(impression);
            }
        });
        return watched;
    }
    // Delivers one waiting callback, picked at random.
    void DeliverOne() {
        // The pool must not be empty: size() - 1 is unsigned and would wrap round to a huge index.
        // Callers check this first.
        const std::size_t pick = std::uniform_int_distribution<std::size_t>(0, pending.size() - 1)(random);
        // Moved out and erased before it is called, because a callback may queue another one, and
        // a growing vector would move its elements while one of them was running.
        const std::function<void()> callback = std::move(pending[pick]);
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(pick));
        callback();
    }

    std::vector<std::function<void()>> pending;

private:
    struct Ad {
        bool shown = false;
        ClosedCallback closed;
        FailedCallback failed;
    };
    struct Showing {
        AdId ad;
        ImpressionId impression;
        RewardCallback reward;
    };
    void Failed(AdId ad) {
        // As with a close, the ad may be gone by the time its failure is delivered, and the
        // handler is copied so that it can destroy the ad safely.
        if (const auto found = ads.find(ad); found != ads.end() && found->second.failed) {
            const FailedCallback failed = found->second.failed;
            failed("cannot show");
        }
    }

    std::mt19937 random;
    std::map<AdId, Ad> ads;
    std::vector<Showing> showings;
    AdId nextId = 1;
};

TEST(ShuffledCallbacksTest, RewardsGrantedEqualImpressionsWatchedToTheEndWhateverTheCallbackOrder) {
    int watchedInAll = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        testing_support::TempDataDirectory data;
        testing_support::TestWorld test;
        test.world.Scenes().Register(1, "Hole", [](engine::World&) {});
        ScriptedAdNetwork network(seed);
        // Made current before the ads component is created and the scene is loaded, so the
        // component's loads go to the scripted pool.
        game::AdNetwork::SetCurrent(&network);
        testing_support::RewardRecorder recorder;
        engine::GameObject& persistent = test.world.CreateObject("Persistent");
        test.world.DontDestroyOnLoad(persistent);
        auto& ads = persistent.AddComponent<game::RewardedAds>();
        test.world.Scenes().LoadScene("Hole");
        test.world.ApplyPendingSceneLoad();
        test.StepFrames(1);

        int watchedToEnd = 0;
        // Has its own generator, so choosing actions uses up none of the network's draws.
        std::mt19937 actions(seed);
        for (int step = 0; step < 300; ++step) {
            // The range includes both ends, giving four equal choices: one asks for an ad, one
            // ends a showing and two deliver a callback. An action with nothing to work on is
            // skipped but still uses up its step.
            const int action = std::uniform_int_distribution<int>(0, 3)(actions);
            if (action == 0) ads.ShowCorrectAd(game::RewardType::Timer);
            if (action == 1 && network.IsShowingFullScreenAd()) watchedToEnd += network.EndShowing() ? 1 : 0;
            if (action >= 2 && !network.pending.empty()) network.DeliverOne();
        }
        while (network.IsShowingFullScreenAd()) watchedToEnd += network.EndShowing() ? 1 : 0;
        while (!network.pending.empty()) network.DeliverOne();

        watchedInAll += watchedToEnd;
        // Compared only once every showing has ended and the pool is empty. A reward reported
        // twice must count once, and one that arrives after its close must still count, or the
        // numbers differ.
        EXPECT_EQ(static_cast<int>(recorder.rewards.size()), watchedToEnd);
        EXPECT_EQ(ads.RewardedAdsWatched(), watchedToEnd);
        // The network is local to one turn of the loop, so the static pointer is cleared before
        // that object is destroyed.
        game::AdNetwork::SetCurrent(nullptr);
    }
    // Without this the test would also pass if no ad were ever watched, since 0 equals 0. Over 20
    // seeds it asks for more than one watched ad per run on average.
    EXPECT_GT(watchedInAll, 20) << "the runs must watch ads, or they show nothing";
}

}  // namespace
