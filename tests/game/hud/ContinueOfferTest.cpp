#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "game/core/PublishEvents.h"
#include "game/hole/TimerSystem.h"
#include "game/hud/LevelEndSteps.h"
#include "game/hud/RewardedAdQuery.h"

namespace {

using game::RewardType;
using namespace testing_support::level_end;

// A rewarded-ad service under the test's control: an ad is ready or not, and a shown ad pays at once.
class FakeRewardedAds : public game::RewardedAdQuery {
public:
    explicit FakeRewardedAds(bool ready) : ready(ready) { Instance = this; }
    ~FakeRewardedAds() override { Instance = nullptr; }
    FakeRewardedAds(const FakeRewardedAds&) = delete;
    FakeRewardedAds& operator=(const FakeRewardedAds&) = delete;

    bool CanShowAd() const override { return ready; }
    void ShowCorrectAd(RewardType rewardType) override {
        shown.push_back(rewardType);
        if (ready) game::PublishEvents::UpgradeRewardEvent(rewardType);
    }

    bool ready;
    std::vector<RewardType> shown;
};

// A level that cannot be won in time: the only item sits far from the hole.
struct LostLevel {
    LostLevel() : events(scene.World()) {
        StartPlaying(scene);
        if (!scene.test.StepUntil([&] { return OfferOpen(scene); }, 40.0f)) throw std::runtime_error("no offer");
        openedAt = scene.World().TimeSinceStart();
    }
    engine::GameObject& Object(const char* name) { return HudObject(scene.World(), name); }
    void TapObject(const char* name) { Tap(scene, glm::vec2(Object(name).GetTransform().Position())); }
    float GiveUpScale() { return Object("Give up").GetTransform().LocalScale().x; }

    HoleSceneFixture scene{{{"mug", {6.0f, 6.0f}, 0.0f}}};
    LevelEndRecorder events;
    double openedAt = 0.0;
};

TEST(ContinueOfferTest, WithoutAnAdTheReviveWaitsAndTheGiveUpGrowsInAfterTwoSeconds) {
    LostLevel level;
    EXPECT_EQ(level.events.timeUps.size(), 1u);
    EXPECT_TRUE(level.events.coinsGoUps.empty());
    level.scene.StepSeconds(0.1f);
    EXPECT_TRUE(level.Object("Loading ad").ActiveInHierarchy());
    EXPECT_FALSE(level.Object("Revive").GetComponent<engine::Button>()->interactable);
    level.TapObject("Revive");

    level.scene.test.StepUntil([&] { return level.scene.World().TimeSinceStart() >= level.openedAt + 1.95; }, 3.0f);
    EXPECT_EQ(level.GiveUpScale(), 0.0f);
    level.scene.StepSeconds(0.45f);
    EXPECT_NEAR(level.GiveUpScale(), 1.0f, 1e-3f);
    EXPECT_TRUE(level.events.dontGiveUps.empty());
    EXPECT_TRUE(level.events.coinsGoUps.empty());
}

TEST(ContinueOfferTest, OneAnswerPerOfferWhateverArrivesAfterTheGiveUp) {
    FakeRewardedAds ads(true);
    LostLevel level;
    const double pressed = GiveUp(level.scene);
    level.TapObject("Give up");
    game::PublishEvents::UpgradeRewardEvent(RewardType::Revive);  // an ad's reward landing during the shrink
    ASSERT_TRUE(level.scene.test.StepUntil([&] { return !level.events.loads.empty(); }, 3.0f));
    ASSERT_EQ(level.events.coinsGoUps.size(), 1u);
    EXPECT_NEAR(level.events.coinsGoUps[0] - pressed, 0.35, 0.05);
    EXPECT_EQ(level.events.sceneFinishes.size(), 1u);
    EXPECT_TRUE(level.events.dontGiveUps.empty());
}

TEST(ContinueOfferTest, AReviveGivesTwentySecondsAndTheResetButtonAnswersAgain) {
    FakeRewardedAds ads(true);
    LostLevel level;
    level.scene.StepSeconds(0.1f);
    EXPECT_FALSE(level.Object("Loading ad").ActiveInHierarchy());
    EXPECT_TRUE(level.Object("Revive").GetComponent<engine::Button>()->interactable);
    game::PublishEvents::UpgradeRewardEvent(RewardType::Speed);  // another button's reward: not a revive
    level.scene.StepSeconds(0.5f);
    ASSERT_TRUE(OfferOpen(level.scene));

    level.TapObject("Revive");
    const double rewarded = level.scene.World().TimeSinceStart();
    EXPECT_EQ(ads.shown, std::vector<RewardType>{RewardType::Revive});
    ASSERT_TRUE(level.scene.test.StepUntil([&] { return !level.events.dontGiveUps.empty(); }, 1.0f));
    EXPECT_NEAR(level.events.dontGiveUps[0] - rewarded, 0.35, 0.05);
    EXPECT_FALSE(OfferOpen(level.scene));
    EXPECT_FALSE(level.Object("Finish text").ActiveInHierarchy());
    const auto& timer = *level.scene.World().FindObjectOfType<game::TimerSystem>();
    EXPECT_TRUE(timer.TimerTicking());
    EXPECT_NEAR(timer.TimeRemain(), 20.0f, 0.05f);

    level.scene.StepSeconds(0.4f);  // the reset button has grown back
    level.TapObject("Reset");
    EXPECT_EQ(level.events.resets.size(), 1u);
}

TEST(ContinueOfferTest, AfterAReviveTheNextTimeUpEndsTheLevelWithoutASecondOffer) {
    FakeRewardedAds ads(true);
    LostLevel level;
    level.scene.StepSeconds(0.4f);  // popped in
    level.TapObject("Revive");
    ASSERT_TRUE(level.scene.test.StepUntil([&] { return !level.events.dontGiveUps.empty(); }, 1.0f));
    ASSERT_TRUE(level.scene.test.StepUntil([&] { return level.events.timeUps.size() == 2; }, 25.0f));
    ASSERT_TRUE(level.scene.test.StepUntil([&] { return !level.events.coinsGoUps.empty(); }, 2.0f));
    EXPECT_NEAR(level.events.coinsGoUps[0] - level.events.timeUps[1], 1.7, 0.05);
    EXPECT_FALSE(OfferOpen(level.scene));
    EXPECT_EQ(BannerText(level.scene.World()), "TIME UP!");
}

TEST(ContinueOfferTest, AGoalCompletedWhileTheOfferIsOpenClosesItAndWins) {
    LostLevel level;
    level.scene.StepSeconds(0.5f);
    game::HoleGameplayEvents::ItemCollectEvent(100);  // the last item, still sinking at the time-up, lands
    EXPECT_FALSE(OfferOpen(level.scene));
    ASSERT_TRUE(level.scene.test.StepUntil([&] { return !level.events.coinsGoUps.empty(); }, 3.0f));
    EXPECT_EQ(BannerText(level.scene.World()), "WELL DONE!");
    ASSERT_TRUE(level.scene.test.StepUntil([&] { return !level.events.loads.empty(); }, 2.0f));
    ASSERT_EQ(level.events.timeUps.size(), 2u);
    ASSERT_EQ(level.events.coinsGoUps.size(), 1u);
    EXPECT_NEAR(level.events.coinsGoUps[0] - level.events.timeUps[1], 1.7, 0.05);
    const nlohmann::json saved = SavedFile(level.scene);
    EXPECT_EQ(saved["savedLevel"], 3);
    EXPECT_EQ(saved["savedTimesFail"], 0);
}

}  // namespace
