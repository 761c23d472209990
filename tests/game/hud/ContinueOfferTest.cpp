/*
 * Plays a level until its time runs out and checks the offer to continue: how long its buttons
 * wait, which one leads, and what a give-up, a revive or a late win sets off. LostLevel builds the
 * scene, optionally with an ad service, and returns from its constructor with the offer open. From
 * there a test taps HUD objects or raises events directly, steps game time, and reads the times
 * kept by the two recorders. Those times share the world's clock, so the gaps between them can be
 * compared with the expected delays.
 */
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "engine/events/Subscriptions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/MyDataValues.h"
#include "game/core/PublishEvents.h"
#include "game/hole/TimerSystem.h"
#include "game/hud/LevelEndSteps.h"
#include "game/hud/TimerUI.h"
#include "game/hud/levelend/ContinueUI.h"
#include "game/hud/upgrades/AdWaitLook.h"
#include "game/services/LocalAdNetwork.h"
#include "game/services/RewardedAds.h"

namespace {

using game::RewardType;
using namespace testing_support::level_end;

// The persistent rewarded-ad service on the local ad network, quick to load and not drawn. An empty network
// (fill 0) never has an ad ready.
struct AdServices {
    // Stores the choice only; nothing exists in a world until Add() runs there.
    explicit AdServices(bool filled) : filled(filled) {}
    void Add(engine::World& world) {
        engine::GameObject& persistent = world.CreateObject("Persistent");
        // Keeps the object alive when another scene is loaded, so the ad service outlasts a level.
        world.DontDestroyOnLoad(persistent);
        auto& network = persistent.AddComponent<game::LocalAdNetwork>();
        network.fillRate = filled ? 1.0 : 0.0;
        network.latencySeconds = 0.1;
        network.drawAds = false;
        this->network = &network;
        persistent.AddComponent<game::RewardedAds>();
    }
    bool filled;
    // Null until Add() has run. LostLevel::Revive() dereferences it, so that method needs a level
    // built with an ad service.
    game::LocalAdNetwork* network = nullptr;
};

// Every reward raised, with its game time.
class RewardTimes {
public:
    explicit RewardTimes(engine::World& world) : world(world) {
        // Registers this object's address with a static event, so the recorder has to stay where
        // it was constructed while it listens.
        subscriptions.Add(game::PublishEvents::OnUpgradeReward, this, &RewardTimes::Reward);
    }
    std::vector<std::pair<RewardType, double>> rewards;

private:
    void Reward(RewardType type) { rewards.emplace_back(type, world.TimeSinceStart()); }
    engine::World& world;
    engine::Subscriptions subscriptions;
};

// A level that cannot be won in time: the only item sits far from the hole.
struct LostLevel {
    // The argument has three states: nullopt adds no ad service, false adds one whose network is
    // always empty, and true adds one with a fill rate of 1. The level number passed to the scene
    // is 2, which the win test relies on when it expects 3 in the save.
    explicit LostLevel(std::optional<bool> adsFilled = std::nullopt)
        : ads(adsFilled.value_or(false)),
          scene({{"mug", {6.0f, 6.0f}, 0.0f}}, 2, 0, 0.0f,
                [this, adsFilled](engine::World& world) {
                    if (adsFilled) ads.Add(world);
                }),
          events(scene.World()),
          rewards(scene.World()) {
        StartPlaying(scene);
        // A constructor cannot use the ASSERT macros, so a level that never reaches its offer
        // within 40 seconds throws, which fails the test before it touches objects that are not
        // there.
        if (!scene.test.StepUntil([&] { return OfferOpen(scene); }, 40.0f))
            throw std::runtime_error("no offer");
        // Game time at which the offer was first seen open; delays such as the give-up button's
        // are measured from here.
        openedAt = scene.World().TimeSinceStart();
    }
    engine::GameObject& Object(const char* name) { return HudObject(scene.World(), name); }
    void TapObject(const char* name) { Tap(scene, glm::vec2(Object(name).GetTransform().Position())); }
    float GiveUpScale() { return Object("Give up").GetTransform().LocalScale().x; }
    bool ReviveEnabled() { return Object("Revive").GetComponent<engine::Button>()->interactable; }
    // Taps the revive button and watches the ad to its end.
    void Revive() {
        // A failed ASSERT here leaves only this method, and the result of the wait is dropped.
        // Callers therefore check afterwards that the reward or the "don't give up" event really
        // came.
        TapObject("Revive");
        ASSERT_TRUE(ads.network->IsShowingFullScreenAd());
        scene.test.StepUntil([&] { return !ads.network->IsShowingFullScreenAd(); }, 40.0f);
    }

    // Declaration order matters: members are constructed from top to bottom. The scene's setup
    // callback uses ads, and both recorders take the scene's world, so ads comes first and the
    // recorders follow the scene.
    AdServices ads;
    HoleSceneFixture scene;
    LevelEndRecorder events;
    RewardTimes rewards;
    double openedAt = 0.0;
};

// Runs the same checks for a missing service and for an empty network, since the player should see
// no difference between them.
TEST(ContinueOfferTest, WithoutAnAdTheReviveWaitsAndTheGiveUpGrowsInAfterTwoSeconds) {
    for (const std::optional<bool> service : {std::optional<bool>(), std::optional<bool>(false)}) {
        SCOPED_TRACE(service ? "an empty ad network" : "no ad service");
        LostLevel level(service);
        // The time-up has been raised, yet no coins event has: the level is held open while the
        // offer stands.
        EXPECT_EQ(level.events.timeUps.size(), 1u);
        EXPECT_TRUE(level.events.coinsGoUps.empty());
        EXPECT_EQ(level.Object("Plus seconds").GetComponent<engine::Text>()->text, "+ 20 seconds");
        level.scene.StepSeconds(0.4f);
        EXPECT_TRUE(level.Object("Loading ad").ActiveInHierarchy());
        EXPECT_FALSE(level.ReviveEnabled());
        // A tap on the disabled button must do nothing; the empty rewards list at the end of the
        // loop confirms it.
        level.TapObject("Revive");

        // Steps to a point on the clock rather than by a fixed amount, because 0.4 seconds and a
        // tap have already gone by. At 1.95 seconds the button must still have a scale of exactly
        // 0, and 0.45 seconds later, at about 2.4, it must be full size.
        level.scene.test.StepUntil(
            [&] { return level.scene.World().TimeSinceStart() >= level.openedAt + 1.95; }, 3.0f);
        EXPECT_EQ(level.GiveUpScale(), 0.0f);
        level.scene.StepSeconds(0.45f);
        EXPECT_NEAR(level.GiveUpScale(), 1.0f, 1e-3f);
        EXPECT_TRUE(level.events.dontGiveUps.empty());
        EXPECT_TRUE(level.events.coinsGoUps.empty());
        EXPECT_TRUE(level.rewards.rewards.empty());
    }
}

TEST(ContinueOfferTest, TheOfferSaysWhatIsLeftCountsDownToNoThanksAndWithoutAVideoNoThanksLeads) {
    LostLevel level(false);
    EXPECT_EQ(level.Object("Heading").GetComponent<engine::Text>()->text, "Out of time!");
    EXPECT_EQ(level.Object("Items left").GetComponent<engine::Text>()->text, "1 item left");
    auto& offer = *level.Object("Continue").GetComponent<game::ContinueUI>();
    const auto& wait = *level.Object("Loading ad").GetComponent<game::AdWaitLook>();
    // Reads the colour of the image on the button's Child(1). It returns a copy, so an earlier
    // reading stays as it was when the button is recoloured.
    const auto faceColor = [&](const char* button) {
        return level.Object(button)
            .GetTransform()
            .Child(1)
            ->GetGameObject()
            .GetComponent<engine::Image>()
            ->color;
    };
    // Taken before the lead changes hands, since both colour checks further down compare with the
    // revive button's first look.
    const glm::vec4 reviveColor = faceColor("Revive");

    EXPECT_TRUE(level.Object("Countdown").ActiveInHierarchy());
    level.scene.StepSeconds(game::ContinueUI::GiveUpCountdown + 0.1f);  // "No thanks" is in: the ring goes
    EXPECT_FALSE(level.Object("Countdown").ActiveInHierarchy());
    // Subtracting the step already made brings the total to 3.5 seconds whatever GiveUpCountdown
    // is. The next step reaches 4.1, so the change to "no video" has to fall between those two
    // moments.
    level.scene.StepSeconds(3.5f - game::ContinueUI::GiveUpCountdown -
                            0.1f);  // still hoping for an ad: the ring turns in place of the label
    EXPECT_TRUE(level.Object("Revive waiting").ActiveInHierarchy());
    EXPECT_FALSE(level.Object("Revive no video").ActiveInHierarchy());
    EXPECT_FALSE(offer.GiveUpLeads());
    level.scene.StepSeconds(0.6f);
    EXPECT_TRUE(wait.ShowsNoVideo());
    EXPECT_FALSE(level.Object("Revive waiting").ActiveInHierarchy());
    EXPECT_TRUE(level.Object("Revive no video").ActiveInHierarchy());
    EXPECT_TRUE(offer.GiveUpLeads());
    EXPECT_EQ(faceColor("Give up"), reviveColor);  // "No thanks" wears the way on's colour
    EXPECT_NE(faceColor("Revive"), reviveColor);
    EXPECT_TRUE(level.events.coinsGoUps.empty());

    // Nobody answers: the offer waits for the player, however long.
    level.scene.StepSeconds(30.0f);
    EXPECT_TRUE(level.events.coinsGoUps.empty());
    EXPECT_TRUE(level.events.dontGiveUps.empty());
    EXPECT_TRUE(level.Object("Continue").ActiveInHierarchy());
}

TEST(ContinueOfferTest, TheWaitEndingAfterTheNoVideoNoteGivesTheReviveItsLeadBack) {
    LostLevel level(false);
    // Past the 4.1 seconds by which the test above expects the "no video" note.
    level.scene.StepSeconds(4.5f);
    auto& offer = *level.Object("Continue").GetComponent<game::ContinueUI>();
    ASSERT_TRUE(offer.GiveUpLeads());
    level.Object("Loading ad").SetActive(false);  // as the revive button does the moment an ad is ready
    EXPECT_FALSE(offer.GiveUpLeads());
    level.Object("Loading ad").SetActive(true);  // and a new wait starts its clock again
    EXPECT_FALSE(level.Object("Loading ad").GetComponent<game::AdWaitLook>()->ShowsNoVideo());
    EXPECT_TRUE(level.Object("Revive waiting").ActiveInHierarchy());
}

TEST(ContinueOfferTest, OneAnswerPerOfferWhateverArrivesAfterTheGiveUp) {
    LostLevel level(true);
    // Keeps the time of the press, from which the 0.35 second delay is measured below.
    const double pressed = GiveUp(level.scene);
    level.TapObject("Give up");
    game::PublishEvents::UpgradeRewardEvent(RewardType::Revive);  // an ad's reward landing during the shrink
    // Waiting until the next load is requested gives the second tap and the late reward time to
    // cause a second ending, which the counts of one would then show.
    ASSERT_TRUE(level.scene.test.StepUntil([&] { return !level.events.loads.empty(); }, 3.0f));
    ASSERT_EQ(level.events.coinsGoUps.size(), 1u);
    EXPECT_NEAR(level.events.coinsGoUps[0] - pressed, 0.35, 0.05);
    EXPECT_EQ(level.events.sceneFinishes.size(), 1u);
    EXPECT_TRUE(level.events.dontGiveUps.empty());
}

TEST(ContinueOfferTest, AReviveGivesTwentySecondsAndTheResetButtonAnswersAgain) {
    LostLevel level(true);
    level.scene.StepSeconds(0.4f);
    EXPECT_FALSE(level.Object("Loading ad").ActiveInHierarchy());
    ASSERT_TRUE(level.ReviveEnabled());
    // This reward is recorded too, so it takes index 0 and the revive lands at index 1.
    game::PublishEvents::UpgradeRewardEvent(RewardType::Speed);  // another button's reward: not a revive
    level.scene.StepSeconds(0.5f);
    ASSERT_TRUE(OfferOpen(level.scene));

    level.Revive();
    ASSERT_EQ(level.rewards.rewards.size(), 2u);
    EXPECT_EQ(level.rewards.rewards[1].first, RewardType::Revive);
    ASSERT_TRUE(level.scene.test.StepUntil([&] { return !level.events.dontGiveUps.empty(); }, 1.0f));
    // The offer takes about 0.35 seconds after the reward to close, the same delay as after a
    // give-up.
    EXPECT_NEAR(level.events.dontGiveUps[0] - level.rewards.rewards[1].second, 0.35, 0.05);
    EXPECT_FALSE(OfferOpen(level.scene));
    EXPECT_FALSE(level.Object("Finish text").ActiveInHierarchy());
    const auto& timer = *level.scene.World().FindObjectOfType<game::TimerSystem>();
    EXPECT_TRUE(timer.TimerTicking());
    // Read on the frame the event arrived, so hardly any of the new 20 seconds has been used; the
    // tolerance covers that frame's tick.
    EXPECT_NEAR(timer.TimeRemain(), 20.0f, 0.05f);
    // LossyScale includes the parents' scales, so a timer hidden by a parent scaled to 0 would
    // fail as well.
    EXPECT_GT(level.scene.World().FindObjectOfType<game::TimerUI>()->GetTransform().LossyScale().x, 0.0f)
        << "the level's timer is back";

    level.scene.StepSeconds(0.4f);  // the reset button has grown back
    level.TapObject("Reset");
    EXPECT_EQ(level.events.resets.size(), 1u);
}

TEST(ContinueOfferTest, AfterAReviveTheNextTimeUpEndsTheLevelWithoutASecondOffer) {
    LostLevel level(true);
    level.scene.StepSeconds(0.4f);  // popped in
    level.Revive();
    ASSERT_TRUE(level.scene.test.StepUntil([&] { return !level.events.dontGiveUps.empty(); }, 1.0f));
    // Waits for the count to reach two because the first time-up, the one that opened the offer,
    // is already recorded. The limit of 25 seconds leaves room for the 20 that were granted.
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
    // The first entry is the clock running out and the second comes with the win, so the 1.7
    // seconds to the coins are counted from index 1.
    ASSERT_EQ(level.events.timeUps.size(), 2u);
    ASSERT_EQ(level.events.coinsGoUps.size(), 1u);
    EXPECT_NEAR(level.events.coinsGoUps[0] - level.events.timeUps[1], 1.7, 0.05);
    const nlohmann::json saved = SavedFile(level.scene);
    // The level was started as number 2, so a win saves 3, and the earlier time-up leaves no
    // failure behind.
    EXPECT_EQ(saved["savedLevel"], 3);
    EXPECT_EQ(saved["savedTimesFail"], 0);
}

}  // namespace
