/*
 * Drives the three upgrade buttons of a running hole scene with simulated touches and checks what
 * is bought, what it costs and what the button then shows. ButtonView finds a button by name and
 * taps its centre, while EventLog records whether the touch became an upgrade or fell through to
 * the joystick as a first move. Results are read from the button, the scene's MoneySystem and the
 * static SaveData, so a purchase has to agree in all three. Other tests cover watched ads, the
 * price font and the autoplayer's buying order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/content/GameContent.h"
#include "game/core/HoleGameplayEvents.h"
#include "game/core/HoleUIEvents.h"
#include "game/core/SaveData.h"
#include "game/hole/HoleSceneFixture.h"
#include "game/hole/MoneySystem.h"
#include "game/hole/UpgradesBase.h"
#include "game/hud/upgrades/UpgradesUIBase.h"
#include "game/services/LocalAdNetwork.h"

namespace {

using testing_support::HoleSceneFixture;

// The HUD's child of that name, shown or hidden.
engine::GameObject& HudChild(HoleSceneFixture& scene, const std::string& name) {
    // Looks at the HUD's direct children only, and compares names without regard to whether the
    // child is active.
    for (engine::Transform* child : scene.World().FindObjectByName("HUD")->GetTransform().Children())
        if (child->GetGameObject().Name() == name) return child->GetGameObject();
    // A wrong name fails the test with a readable message, and callers can use the returned
    // reference without a null check.
    throw std::runtime_error("no HUD child " + name);
}

// The upgrade buttons of a running hole scene, as the player sees and touches them.
class ButtonView {
public:
    // Keeps references to the scene and the button, so a view must not outlive its scene.
    ButtonView(HoleSceneFixture& scene, const std::string& name)
        : scene(scene), object(HudChild(scene, name)) {}

    game::UpgradesUIBase& Ui() const { return *object.GetComponent<game::UpgradesUIBase>(); }
    game::UpgradesBase& Upgrade() const { return *Ui().Upgrade(); }
    std::string Level() const { return Ui().levelText->text; }
    std::string Price() const { return Ui().priceText->text; }
    // Takes the parents into account, unlike the ActiveSelf checks some tests make on a button's
    // parts.
    bool Visible() const { return object.ActiveInHierarchy(); }
    float Scale() const { return object.GetTransform().LocalScale().x; }

    // A finger taps the middle of the button: press in one frame, release in the next.
    void Tap() {
        // Read once before the press, so the release lands on the same point even if the press
        // makes the button pulse or shrink.
        const glm::vec2 centre(object.GetTransform().Position());
        auto* input = scene.World().GetSystem<engine::Input>();
        // Queued input is taken up by the next step, so each half of the tap needs a frame of its
        // own.
        input->QueuePress(centre);
        scene.test.StepFrames(1);
        input->QueueRelease(centre);
        scene.test.StepFrames(1);
    }

private:
    HoleSceneFixture& scene;
    engine::GameObject& object;
};

// Every upgrade and the first move, in the order raised.
class EventLog {
public:
    EventLog() {
        game::HoleUIEvents::OnTimerUpgrade.Subscribe(this, &EventLog::Timer);
        game::HoleUIEvents::OnSizeUpgrade.Subscribe(this, &EventLog::Size);
        game::HoleUIEvents::OnSpeedUpgrade.Subscribe(this, &EventLog::Speed);
        game::HoleGameplayEvents::OnStartedMoving.Subscribe(this, &EventLog::Moved);
    }
    // The events are static and outlive every test, so each subscription must be undone or a later
    // raise would call into a destroyed log. The list has to match the constructor's.
    ~EventLog() {
        game::HoleUIEvents::OnTimerUpgrade.Unsubscribe(this, &EventLog::Timer);
        game::HoleUIEvents::OnSizeUpgrade.Unsubscribe(this, &EventLog::Size);
        game::HoleUIEvents::OnSpeedUpgrade.Unsubscribe(this, &EventLog::Speed);
        game::HoleGameplayEvents::OnStartedMoving.Unsubscribe(this, &EventLog::Moved);
    }
    // The subscriptions hold this object's address; a copy would hear nothing, yet its destructor
    // would still unsubscribe.
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    std::vector<std::string> events;

private:
    void Timer() { events.push_back("Timer"); }
    void Size() { events.push_back("Size"); }
    void Speed() { events.push_back("Speed"); }
    void Moved() { events.push_back("StartedMoving"); }
};

// The balance of the running scene, as distinct from the stored one that SaveData::Money returns.
int Money(HoleSceneFixture& scene) {
    return scene.World().FindObjectOfType<game::MoneySystem>()->CurrentMoney();
}

// These are the names of objects under the HUD, used to look the buttons up.
constexpr const char* ButtonNames[] = {"Timer upgrade", "Size upgrade", "Speed upgrade"};

TEST(UpgradeButtonsTest, TappingAnAffordableButtonBuysItsUpgradeAndPulses) {
    for (const char* name : ButtonNames) {
        SCOPED_TRACE(name);
        // A new scene for each button, so each starts at level 1 with the full 1000 coins.
        HoleSceneFixture scene(HoleSceneFixture::Unreachable(), 4, 1000);  // level 4: no shop nudge holds the joystick
        EventLog log;
        ButtonView button(scene, name);
        const game::UpgradePrices& prices = button.Upgrade().Prices();
        ASSERT_EQ(button.Level(), "LVL 1");
        // Prices are indexed by the upgrades already bought: "LVL 1" means none, so entry 0 is on
        // show, and after one purchase entry 1.
        ASSERT_EQ(button.Price(), std::to_string(prices.GetUpgradePrice(0)));

        button.Tap();
        float peak = button.Scale();
        // Thirty frames are half a second, long enough to catch the peak of the pulse and see it
        // settle.
        for (int frame = 0; frame < 30; ++frame) {
            scene.test.StepFrames(1);
            peak = std::max(peak, button.Scale());
        }
        EXPECT_EQ(Money(scene), 1000 - prices.GetUpgradePrice(0));
        EXPECT_EQ(game::SaveData::Money(), 1000 - prices.GetUpgradePrice(0))
            << "spent coins are stored at once";
        EXPECT_EQ(button.Level(), "LVL 2");
        EXPECT_EQ(button.Price(), std::to_string(prices.GetUpgradePrice(1)));
        EXPECT_NEAR(peak, game::UpgradesUIBase::ScaleMax, 0.02f);
        EXPECT_FLOAT_EQ(button.Scale(), 1.0f) << "the pulse settles within 0.35 s";
        // The count comes first because the next line reads entry 0.
        ASSERT_EQ(log.events.size(), 1u) << "the press reached the button, not the joystick under it";
        EXPECT_NE(log.events[0], "StartedMoving");
    }
}

TEST(UpgradeButtonsTest, AnUnaffordableButtonIsDisabledAndATapDoesNothing) {
    // One scene serves all three buttons because none of the taps may change anything. The 10
    // coins are less than any first price.
    HoleSceneFixture scene(HoleSceneFixture::Unreachable(), 2, 10);
    EventLog log;
    for (const char* name : ButtonNames) {
        SCOPED_TRACE(name);
        ButtonView button(scene, name);
        EXPECT_FALSE(button.Ui().UpgradeButton()->interactable);
        EXPECT_TRUE(button.Ui().cantPayObject->ActiveSelf());
        EXPECT_FALSE(button.Ui().canPayObject->ActiveSelf());
        EXPECT_FALSE(button.Ui().upgradeArrow->ActiveSelf());
        // The button is disabled but must still take the press, or the touch would start the game
        // through the joystick below.
        button.Tap();
        scene.test.StepFrames(2);
        EXPECT_EQ(button.Level(), "LVL 1");
        // The first move hides the buttons, so being visible also shows that play has not begun.
        EXPECT_TRUE(button.Visible());
    }
    EXPECT_EQ(Money(scene), 10);
    EXPECT_TRUE(log.events.empty()) << "no upgrade, and the tap never reached the joystick";
}

// Without any ad the wait turns its ring in place of "WATCH AD" for four seconds, then says there is no video.
TEST(UpgradeButtonsTest, AnAdWaitWithNoAdAdmitsToNoVideoAfterFourSeconds) {
    HoleSceneFixture scene(HoleSceneFixture::Unreachable(), 2, 10);
    const ButtonView button(scene, "Size upgrade");
    engine::GameObject& wait = *button.Ui().adLoadingObject;
    // Finds a part of the wait display by name and tells whether it is really on show; an unknown
    // name throws, so it cannot pass for a hidden part.
    const auto shown = [&](const char* part) {
        for (engine::Transform* child : wait.GetTransform().Children())
            if (child->GetGameObject().Name() == part) return child->GetGameObject().ActiveInHierarchy();
        throw std::runtime_error(std::string("no wait part ") + part);
    };
    ASSERT_TRUE(wait.ActiveInHierarchy());
    EXPECT_TRUE(shown("Ring"));
    EXPECT_FALSE(shown("No video"));
    // 3.8 s is just short of the four seconds and the next 0.4 s brings it to 4.2 s, so the change
    // is pinned between the two.
    scene.StepSeconds(3.8f);
    EXPECT_TRUE(shown("Ring"));
    scene.StepSeconds(0.4f);
    EXPECT_FALSE(shown("Ring"));
    EXPECT_TRUE(shown("No video"));
    EXPECT_FALSE(button.Ui().UpgradeButton()->interactable);
}

// With the ad service, an unaffordable button waits disabled for an ad, then offers it; the watched ad
// upgrades that kind for free, and the other holder serves the next button at once.
TEST(UpgradeButtonsTest, AnUnaffordableButtonOffersAReadyAdAndTheWatchedAdUpgradesItsKind) {
    HoleSceneFixture scene(HoleSceneFixture::Unreachable(), 2, 10, 0.0f, HoleSceneFixture::WithServices);
    ButtonView size(scene, "Size upgrade");
    ButtonView timer(scene, "Timer upgrade");
    EXPECT_FALSE(size.Ui().UpgradeButton()->interactable);
    EXPECT_TRUE(size.Ui().adLoadingObject->ActiveSelf());
    // Just past the time the fixture's ad network takes to have an ad ready.
    scene.StepSeconds(HoleSceneFixture::AdLatency + 0.1f);
    EXPECT_TRUE(size.Ui().UpgradeButton()->interactable);
    EXPECT_FALSE(size.Ui().adLoadingObject->ActiveSelf());
    // The coins still fall short, so the unaffordable look stays even though the button can now be
    // pressed.
    EXPECT_TRUE(size.Ui().cantPayObject->ActiveSelf());

    auto* ads = scene.World().FindObjectOfType<game::LocalAdNetwork>();
    // There is no wait for loading between the two taps, so the second ad must already be ready
    // when the first one ends.
    for (ButtonView* button : {&size, &timer}) {
        button->Tap();
        ASSERT_TRUE(ads->IsShowingFullScreenAd());
        // The result goes unchecked: if the ad never closed, no reward would follow and the level
        // check below would fail.
        scene.test.StepUntil([ads] { return !ads->IsShowingFullScreenAd(); }, 10.0f);
        scene.test.StepFrames(2);
        EXPECT_EQ(button->Level(), "LVL 2");
    }
    EXPECT_EQ(ButtonView(scene, "Speed upgrade").Level(), "LVL 1");
    EXPECT_EQ(Money(scene), 10) << "an ad pays, not the coins";
    // The stored upgrade counts from zero, so 1 here goes with "LVL 2" on the button.
    EXPECT_EQ(game::SaveData::SizeUpgrade(), 1);
    EXPECT_EQ(game::SaveData::TimerUpgrade(), 1);
    EXPECT_EQ(engine::SettingsStore::GetInt("rewarded_ads", 0), 2);
}

TEST(UpgradeButtonsTest, BuyingOneUpgradeRechecksWhatTheOthersCanAfford) {
    const game::UpgradePriceLists& prices = *game::GameContent::Get().prices;
    const int timerPrice = prices.timer.GetUpgradePrice(0);
    const int sizePrice = prices.size.GetUpgradePrice(0);
    // The test rests on this order: the balance equals the size price, so the timer has to be the
    // cheaper one to be affordable beside it. With prices of, say, 50 and 80, buying the timer
    // leaves 30 of 80 coins and size drops out of reach.
    ASSERT_LT(timerPrice, sizePrice);
    HoleSceneFixture scene(HoleSceneFixture::Unreachable(), 4, sizePrice);  // enough for either alone, not for both
    ButtonView timer(scene, "Timer upgrade");
    ButtonView size(scene, "Size upgrade");
    // Affordable before the purchase, so the change seen below comes from the timer's purchase
    // alone.
    ASSERT_TRUE(size.Ui().UpgradeButton()->interactable);

    timer.Tap();
    scene.test.StepFrames(2);
    EXPECT_EQ(Money(scene), sizePrice - timerPrice);
    EXPECT_FALSE(size.Ui().ShowsCanPay());
    EXPECT_FALSE(size.Ui().UpgradeButton()->interactable);
    EXPECT_TRUE(size.Ui().cantPayObject->ActiveSelf());
}

TEST(UpgradeButtonsTest, ButtonsShrinkAwayOnTheFirstMoveAndNeverShowInTheFirstTutorial) {
    {
        HoleSceneFixture scene(HoleSceneFixture::Unreachable(), 4, 1000);  // level 4: no shop nudge holds the joystick
        scene.Press();
        // At 0.1 s the buttons must be partly shrunk but present; 0.2 s later, at 0.3 s in all,
        // they must be gone.
        scene.StepSeconds(0.1f);
        for (const char* name : ButtonNames) {
            ButtonView button(scene, name);
            EXPECT_TRUE(button.Visible()) << name;
            EXPECT_LT(button.Scale(), 1.0f) << name << " is shrinking";
        }
        scene.StepSeconds(0.2f);
        for (const char* name : ButtonNames) EXPECT_FALSE(ButtonView(scene, name).Visible()) << name;
    }
    // The 1000 coins rule out a lack of money as the reason the buttons are hidden. The block
    // above has ended, so the earlier scene is already destroyed.
    HoleSceneFixture firstLevel({}, 0, 1000);
    for (const char* name : ButtonNames) EXPECT_FALSE(ButtonView(firstLevel, name).Visible()) << name;
}

TEST(UpgradeButtonsTest, ATapWhileTheButtonsShrinkAwayBuysNothingAndTheyStayAway) {
    for (const char* name : ButtonNames) {
        SCOPED_TRACE(name);
        HoleSceneFixture scene(HoleSceneFixture::Unreachable(), 4, 1000);  // level 4: no shop nudge holds the joystick
        EventLog log;
        scene.Press();
        // With the release this makes three frames, about 0.05 s, which leaves the buttons well
        // within their shrink.
        scene.test.StepFrames(2);
        scene.Release();
        scene.test.StepFrames(1);
        ButtonView button(scene, name);
        // Guards the test's point: a button already gone could not be hit, and the tap below would
        // prove nothing.
        ASSERT_GT(button.Scale(), 0.3f) << "still shrinking, still under the finger";
        button.Tap();
        scene.StepSeconds(1.0f);
        // The list must hold the first move and nothing else: no upgrade, and no second start from
        // the tap.
        EXPECT_EQ(log.events, std::vector<std::string>{"StartedMoving"});
        EXPECT_EQ(Money(scene), 1000);
        EXPECT_EQ(button.Level(), "LVL 1");
        // A full second later the tap has not brought the button back.
        EXPECT_FALSE(button.Visible());
    }
}

TEST(UpgradeButtonsTest, PriceFontShrinksAtFourAndFiveDigits) {
    // The rows sit on both sides of each step: 999 to 1000 gains the fourth digit and 9999 to
    // 10000 the fifth.
    const struct {
        int price;
        float size;
    } cases[] = {{999, 50.0f}, {1000, 40.0f}, {9999, 40.0f}, {10000, 35.0f}};
    for (const auto& c : cases) EXPECT_EQ(game::UpgradesUIBase::PriceFontSize(c.price), c.size) << c.price;
}

TEST(UpgradeButtonsTest, AutoplayBuysWhatItCanAffordCheapestFirstThenMoves) {
    // The coins buy the cheapest, then the next, and leave too little for the dearest.
    const game::UpgradePriceLists& prices = *game::GameContent::Get().prices;
    // Ties an upgrade's logged name to its first price and the getter of its stored level, so all
    // three stay together when the list is sorted by price.
    struct Kind {
        const char* event;
        int price;
        int (*saved)();
    };
    std::vector<Kind> kinds{{"Timer", prices.timer.GetUpgradePrice(0), &game::SaveData::TimerUpgrade},
                            {"Size", prices.size.GetUpgradePrice(0), &game::SaveData::SizeUpgrade},
                            {"Speed", prices.speed.GetUpgradePrice(0), &game::SaveData::SpeedUpgrade}};
    std::sort(kinds.begin(), kinds.end(), [](const Kind& a, const Kind& b) { return a.price < b.price; });
    // Two equal prices would leave the buying order undecided, so the prices must differ strictly.
    ASSERT_LT(kinds[0].price, kinds[1].price);
    ASSERT_LT(kinds[1].price, kinds[2].price);
    // With prices of, say, 50, 80 and 120 this gives 190 coins: the first two cost 130, and the 60
    // left are only half of the third.
    const int money = kinds[0].price + kinds[1].price + kinds[2].price / 2;
    HoleSceneFixture scene({{"mug", {0.0f, 4.0f}, 0.0f}}, 4, money);  // something to steer for
    EventLog log;
    // The autoplayer is added after the log, so its first purchase is already being recorded.
    scene.World().CreateObject("Player").AddComponent<game::AutoPlayer>();

    // Stops at the first move, which must come after the purchases, and gives up after five
    // seconds.
    ASSERT_TRUE(scene.test.StepUntil(
        [&] { return !log.events.empty() && log.events.back() == "StartedMoving"; }, 5.0f));
    EXPECT_EQ(log.events, (std::vector<std::string>{kinds[0].event, kinds[1].event, "StartedMoving"}));
    EXPECT_EQ(Money(scene), money - kinds[0].price - kinds[1].price);
    EXPECT_EQ(kinds[0].saved(), 1);
    EXPECT_EQ(kinds[1].saved(), 1);
    // The dearest kind stays at zero in the save, so it was not bought on credit or for free.
    EXPECT_EQ(kinds[2].saved(), 0);
}

}  // namespace
