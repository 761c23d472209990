/*
 * Checks how the three upgrade kinds are priced, paid for, saved and announced, by driving a rules
 * scene through button presses and global events. A test usually writes a save first, then builds
 * a scene and calls Start, which is when the saved coins and counts show up in the components.
 * After that it presses, collects or raises events and compares the live components with SaveData.
 * The two are compared separately because collected coins and bought upgrades reach the save at
 * different moments. SaveData and the events are static, so they are shared by whatever scenes a
 * test creates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/Subscriptions.h"
#include "game/core/HoleBackendEvents.h"
#include "game/core/HoleUIEvents.h"
#include "game/core/PublishEvents.h"
#include "game/core/SaveData.h"
#include "game/hole/HoleRulesScene.h"
#include "game/hole/UpgradesBase.h"
#include "support/TempDataDirectory.h"

namespace {

using engine::LogLevel;
using game::RewardType;
using game::SaveData;
using testing_support::HoleRulesScene;

// Prices of the test list {50, 80, 120} with a step of 25.
class UpgradesTest : public ::testing::Test {
protected:
    // Saved progress at a level past the tutorials, so every press is paid for.
    void Saved(int money, int timer = 0, int size = 0, int speed = 0) {
        // The second argument is the level, 4; the three counts go in as timer, size, speed, the
        // same order as this helper's own parameters.
        SaveData::LoadCustom(money, 4, timer, size, speed, 0.0f, 0, 0);
        ASSERT_TRUE(SaveData::Save());
    }

    // A fixture member, so it exists before the test body first saves and outlives the scenes made
    // there.
    testing_support::TempDataDirectory data;
};

TEST_F(UpgradesTest, CollectedPointsAreCoinsAndABuyTakesThePriceFromBalanceAndSave) {
    Saved(0);
    {
        // The inner block destroys this scene before the next save is written, so the second half
        // starts from 60 coins and not from the 17 collected here.
        HoleRulesScene scene;
        scene.Start();
        scene.Collect(5);
        scene.Collect(12);
        EXPECT_EQ(scene.money->CurrentMoney(), 17);
        EXPECT_EQ(SaveData::Money(), 0);  // earned coins reach the save only at the level's end
    }
    Saved(60);
    HoleRulesScene scene;
    scene.Start();
    ASSERT_TRUE(scene.timer->CanPay());
    scene.timer->UpgradePress();
    EXPECT_EQ(scene.money->CurrentMoney(), 10);
    EXPECT_EQ(SaveData::Money(), 10);
    // One buy moves the count from 0 to 1: 60 - 50 leaves 10 coins, and the next price is the
    // list's second entry, 80.
    EXPECT_EQ(scene.timer->CurrentUpgradeIndex(), 1);
    EXPECT_EQ(scene.timer->CurrentPrice(), 80);
}

TEST_F(UpgradesTest, LoadedCountsSetThePriceAndMoneyExactlyAtThePriceIsAffordable) {
    // The count indexes the price list: size at 1 costs 80, while timer at 3 is one past the last
    // entry. The balance equals the timer's price, so a strict "more than" comparison would fail
    // here.
    Saved(145, 3, 1, 0);
    HoleRulesScene scene;
    scene.Start();
    EXPECT_EQ(scene.timer->CurrentUpgradeIndex(), 3);
    EXPECT_EQ(scene.timer->CurrentPrice(), 145);  // past the list: 120 + 25
    EXPECT_TRUE(scene.timer->CanPay());
    EXPECT_EQ(scene.size->CurrentPrice(), 80);
    EXPECT_TRUE(scene.size->CanPay());
}

TEST_F(UpgradesTest, AnUnaffordablePressChangesNothing) {
    // One coin short of the first price, 50.
    Saved(49);
    HoleRulesScene scene;
    scene.Start();
    scene.speed->UpgradePress();
    EXPECT_EQ(scene.speed->CurrentUpgradeIndex(), 0);
    EXPECT_EQ(scene.money->CurrentMoney(), 49);
    EXPECT_EQ(SaveData::SpeedUpgrade(), 0);
}

TEST_F(UpgradesTest, EveryKindRechecksAffordabilityAfterAnotherKindsPurchase) {
    Saved(100);
    HoleRulesScene scene;
    scene.Start();
    // The timer now costs 80 and the other two still 50, so the remaining 50 coins buy exactly one
    // of those.
    scene.timer->UpgradePress();  // 100 - 50
    EXPECT_TRUE(scene.size->CanPay());
    scene.size->UpgradePress();  // 50 - 50
    EXPECT_FALSE(scene.speed->CanPay());
    EXPECT_FALSE(scene.timer->CanPay());

    // CanPay keeps the answer of its last check: the balance is now 500 against a price of 50, yet
    // it still reads false.
    scene.Collect(500);  // coins earned during the level do not reopen the offers
    EXPECT_FALSE(scene.speed->CanPay());
}

TEST_F(UpgradesTest, TutorialPressesAreFreeUntilTheTutorialEnds) {
    Saved(200);
    HoleRulesScene scene;
    scene.Start();
    game::HoleBackendEvents::SecondTutorialEvent();
    EXPECT_EQ(scene.size->CurrentPrice(), 0);
    EXPECT_TRUE(scene.size->TutorialActive());

    // Free presses still count and are saved, taking size from 0 to 2 with the 200 coins
    // untouched.
    scene.size->UpgradePress();
    scene.size->UpgradePress();
    EXPECT_EQ(scene.size->CurrentUpgradeIndex(), 2);
    EXPECT_EQ(scene.money->CurrentMoney(), 200);
    EXPECT_EQ(SaveData::SizeUpgrade(), 2);

    game::HoleBackendEvents::SecondTutorialEndEvent();
    EXPECT_FALSE(scene.size->TutorialActive());
    // The price returns to the list at the count reached during the tutorial: index 2 costs 120,
    // and 200 - 120 leaves 80.
    EXPECT_EQ(scene.size->CurrentPrice(), 120);
    EXPECT_TRUE(scene.size->CanPay());
    scene.size->UpgradePress();
    EXPECT_EQ(scene.money->CurrentMoney(), 80);
}

TEST_F(UpgradesTest, ARewardUpgradesOnlyTheKindItWasShownFor) {
    // The counts expected after one reward, each kind having started at 0.
    struct Case {
        RewardType reward;
        int timer, size, speed;
    };
    // Revive goes through the same event but belongs to no upgrade kind, so all three counts must
    // stay 0.
    for (const Case c : {Case{RewardType::Revive, 0, 0, 0}, Case{RewardType::Timer, 1, 0, 0},
                         Case{RewardType::Size, 0, 1, 0}, Case{RewardType::Speed, 0, 0, 1}}) {
        // Rewards are written to the save, so each round resets it; otherwise the previous round's
        // count would be loaded again.
        Saved(0);
        HoleRulesScene scene;
        scene.Start();
        game::PublishEvents::UpgradeRewardEvent(c.reward);
        const int reward = static_cast<int>(c.reward);
        EXPECT_EQ(scene.timer->CurrentUpgradeIndex(), c.timer) << reward;
        EXPECT_EQ(scene.size->CurrentUpgradeIndex(), c.size) << reward;
        EXPECT_EQ(scene.speed->CurrentUpgradeIndex(), c.speed) << reward;
        // With at most one count expected to be 1, the sum shows that the reward was saved once
        // and not also in another slot.
        EXPECT_EQ(SaveData::TimerUpgrade() + SaveData::SizeUpgrade() + SaveData::SpeedUpgrade(),
                  c.timer + c.size + c.speed)
            << reward;
        EXPECT_EQ(scene.money->CurrentMoney(), 0);
    }
}

// One past the most a save holds would be read back as the most: the coins for it would be lost.
TEST_F(UpgradesTest, AtTheMostUpgradesPressesTutorialAndRewardsTakeNoMore) {
    constexpr int Most = SaveData::MaxUpgradeLevel;
    // Plenty of coins, so that only the cap can be what stops a purchase.
    Saved(1000000, Most, Most, Most);
    HoleRulesScene scene;
    scene.Start();
    // Each kind meets the cap by a different route: timer by a paid press, size by a reward, speed
    // by a free tutorial press. The paid press has to come before the tutorial event, which makes
    // presses free.
    scene.timer->UpgradePress();
    game::PublishEvents::UpgradeRewardEvent(RewardType::Size);
    game::HoleBackendEvents::SecondTutorialEvent();
    scene.speed->UpgradePress();
    EXPECT_EQ(scene.timer->CurrentUpgradeIndex(), Most);
    EXPECT_EQ(scene.size->CurrentUpgradeIndex(), Most);
    EXPECT_EQ(scene.speed->CurrentUpgradeIndex(), Most);
    EXPECT_EQ(scene.money->CurrentMoney(), 1000000);
    EXPECT_EQ(SaveData::TimerUpgrade(), Most);
    EXPECT_EQ(SaveData::SizeUpgrade(), Most);
    EXPECT_EQ(SaveData::SpeedUpgrade(), Most);
}

TEST_F(UpgradesTest, AWonLevelStartsTheNextWithLevelOnePrices) {
    Saved(300, 1, 2, 0);
    {
        HoleRulesScene scene({testing_support::Worth(10)});
        scene.Start();
        // Timer stands at 1, so this costs 80 and raises it to 2; the win then has nonzero timer
        // and size counts to clear.
        scene.timer->UpgradePress();
        scene.Collect(10);
        scene.Finish();
    }
    // No new save is written in between, so this scene loads what the won level left behind.
    HoleRulesScene next;
    next.Start();
    for (const game::UpgradesBase* upgrade :
         std::initializer_list<const game::UpgradesBase*>{next.timer, next.size, next.speed}) {
        EXPECT_EQ(upgrade->CurrentUpgradeIndex(), 0);
        EXPECT_EQ(upgrade->CurrentPrice(), 50);
    }
}

// Hears each kind's own load and upgrade events, one line per raise.
class KindAnnouncements {
public:
    KindAnnouncements() {
        subscriptions.Add(game::HoleBackendEvents::OnTimerLoad, this, &KindAnnouncements::TimerLoad);
        subscriptions.Add(game::HoleBackendEvents::OnSizeLoad, this, &KindAnnouncements::SizeLoad);
        subscriptions.Add(game::HoleBackendEvents::OnSpeedLoad, this, &KindAnnouncements::SpeedLoad);
        subscriptions.Add(game::HoleUIEvents::OnTimerUpgrade, this, &KindAnnouncements::TimerUpgrade);
        subscriptions.Add(game::HoleUIEvents::OnSizeUpgrade, this, &KindAnnouncements::SizeUpgrade);
        subscriptions.Add(game::HoleUIEvents::OnSpeedUpgrade, this, &KindAnnouncements::SpeedUpgrade);
    }

    std::vector<std::string> heard;

private:
    void TimerLoad(int count) { heard.push_back("TimerLoad " + std::to_string(count)); }
    void SizeLoad(int count) { heard.push_back("SizeLoad " + std::to_string(count)); }
    void SpeedLoad(int count) { heard.push_back("SpeedLoad " + std::to_string(count)); }
    void TimerUpgrade() { heard.push_back("TimerUpgrade"); }
    void SizeUpgrade() { heard.push_back("SizeUpgrade"); }
    void SpeedUpgrade() { heard.push_back("SpeedUpgrade"); }

    // Declared after heard and therefore destroyed before it, while the list its handlers append
    // to still exists.
    engine::Subscriptions subscriptions;
};

// The kinds share one body: each must still read and write its own save slot and raise only its own events.
TEST_F(UpgradesTest, EachKindLoadsSavesAndAnnouncesOnlyItsOwnCount) {
    // Three different counts, so a kind reading another's slot would announce the wrong number.
    Saved(1000, 1, 2, 3);
    // Must exist before the scene starts, or the load events would be raised with nobody
    // listening.
    KindAnnouncements kinds;
    HoleRulesScene scene;
    scene.Start();
    EXPECT_EQ(kinds.heard, (std::vector<std::string>{"TimerLoad 1", "SizeLoad 2", "SpeedLoad 3"}));

    kinds.heard.clear();
    scene.size->UpgradePress();
    EXPECT_EQ(kinds.heard, std::vector<std::string>{"SizeUpgrade"});
    scene.speed->UpgradePress();
    scene.timer->UpgradePress();
    EXPECT_EQ(kinds.heard, (std::vector<std::string>{"SizeUpgrade", "SpeedUpgrade", "TimerUpgrade"}));

    // Zeroes the counts held in SaveData while the components keep theirs, so the values read
    // below can only come from the save event. Each is the loaded count plus one press: 1, 2, 3
    // become 2, 3, 4.
    SaveData::LoadCustom(0, 4, 0, 0, 0, 0.0f, 0, 0);
    game::HoleBackendEvents::SaveAllEvent();
    EXPECT_EQ(SaveData::TimerUpgrade(), 2);
    EXPECT_EQ(SaveData::SizeUpgrade(), 3);
    EXPECT_EQ(SaveData::SpeedUpgrade(), 4);
}

TEST_F(UpgradesTest, WithoutAMoneySystemTheUpgradeSwitchesItselfOff) {
    Saved(100);
    testing_support::TestWorld test;
    // Uses a bare world with no money system in it. The warning and the switch-off are expected as
    // soon as the component is added, with no frame stepped.
    auto& upgrade = test.world.CreateObject("TimerUpgrade")
                        .AddComponent<game::TimerUpgrade>(HoleRulesScene::TestPrices());
    EXPECT_TRUE(
        test.log.Contains(LogLevel::Warning, "no moneySystem instance found, disabling upgrade system"));
    EXPECT_FALSE(upgrade.GetGameObject().ActiveSelf());
    game::HoleBackendEvents::MoneyLoadEvent();
    EXPECT_EQ(upgrade.CurrentUpgradeIndex(), 0);
}

}  // namespace
