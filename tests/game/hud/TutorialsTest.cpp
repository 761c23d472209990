#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/HoleBackendEvents.h"
#include "game/core/SaveData.h"
#include "game/hole/UpgradesBase.h"
#include "game/hud/LevelEndSteps.h"
#include "game/hud/joystick/Handle.h"
#include "game/hud/tutorials/UpgradeTutorial.h"
#include "game/hud/upgrades/UpgradesUIBase.h"

namespace {

using game::HoleBackendEvents;
using namespace testing_support::level_end;

// The tutorial announcements and the upgrades, in the order raised.
class TutorialLog {
public:
    TutorialLog() {
        HoleUIEvents::OnTutorialPopUpContinue.Subscribe(this, &TutorialLog::PopUpContinue);
        HoleGameplayEvents::OnStartedMoving.Subscribe(this, &TutorialLog::Moved);
        HoleBackendEvents::OnSecondTutorialEnd.Subscribe(this, &TutorialLog::WalkThroughEnd);
        HoleUIEvents::OnTimerUpgrade.Subscribe(this, &TutorialLog::Timer);
        HoleUIEvents::OnSizeUpgrade.Subscribe(this, &TutorialLog::Size);
        HoleUIEvents::OnSpeedUpgrade.Subscribe(this, &TutorialLog::Speed);
    }
    ~TutorialLog() {
        HoleUIEvents::OnTutorialPopUpContinue.Unsubscribe(this, &TutorialLog::PopUpContinue);
        HoleGameplayEvents::OnStartedMoving.Unsubscribe(this, &TutorialLog::Moved);
        HoleBackendEvents::OnSecondTutorialEnd.Unsubscribe(this, &TutorialLog::WalkThroughEnd);
        HoleUIEvents::OnTimerUpgrade.Unsubscribe(this, &TutorialLog::Timer);
        HoleUIEvents::OnSizeUpgrade.Unsubscribe(this, &TutorialLog::Size);
        HoleUIEvents::OnSpeedUpgrade.Unsubscribe(this, &TutorialLog::Speed);
    }
    TutorialLog(const TutorialLog&) = delete;
    TutorialLog& operator=(const TutorialLog&) = delete;

    std::vector<std::string> events;

private:
    void PopUpContinue() { events.push_back("PopUpContinue"); }
    void Moved() { events.push_back("StartedMoving"); }
    void WalkThroughEnd() { events.push_back("SecondTutorialEnd"); }
    void Timer() { events.push_back("Timer"); }
    void Size() { events.push_back("Size"); }
    void Speed() { events.push_back("Speed"); }
};

void TapObject(HoleSceneFixture& scene, const char* name) {
    Tap(scene, glm::vec2(HudObject(scene.World(), name).GetTransform().Position()));
}

float ScaleOf(HoleSceneFixture& scene, const char* name) {
    return HudObject(scene.World(), name).GetTransform().LocalScale().x;
}

TEST(TutorialsTest, TheFirstLevelsPopUpHoldsTheJoystickUntilClosedThenTheBarAndTheHintGrowIn) {
    HoleSceneFixture scene({{"mug", {6.0f, 6.0f}, 0.0f}}, 0);
    TutorialLog log;
    EXPECT_TRUE(HudObject(scene.World(), "Pop-up").ActiveInHierarchy());
    EXPECT_FALSE(HudObject(scene.World(), "Progress bar").ActiveInHierarchy());
    StartPlaying(scene);  // on the dark layer: the joystick never hears it
    scene.StepSeconds(1.8f);
    EXPECT_FALSE(HudObject(scene.World(), "Pop-up continue").ActiveInHierarchy());
    scene.StepSeconds(0.6f);
    ASSERT_NEAR(ScaleOf(scene, "Pop-up continue"), 1.0f, 1e-3f);

    TapObject(scene, "Pop-up continue");
    TapObject(scene, "Pop-up continue");  // a second tap during the shrink
    scene.StepSeconds(0.25f);
    EXPECT_TRUE(log.events.empty());
    scene.StepSeconds(0.15f);
    EXPECT_EQ(log.events, std::vector<std::string>{"PopUpContinue"});
    EXPECT_FALSE(HudObject(scene.World(), "Pop-up").ActiveInHierarchy());
    EXPECT_FALSE(HudObject(scene.World(), "Pop-up dark").ActiveInHierarchy());
    scene.StepSeconds(0.4f);
    EXPECT_NEAR(ScaleOf(scene, "Progress bar"), 1.0f, 1e-3f);
    EXPECT_NEAR(ScaleOf(scene, "Joystick hint"), 1.0f, 1e-3f);

    StartPlaying(scene);
    EXPECT_EQ(log.events, (std::vector<std::string>{"PopUpContinue", "StartedMoving"}));
    scene.StepSeconds(0.4f);
    EXPECT_FALSE(HudObject(scene.World(), "Joystick hint").ActiveInHierarchy());
}

TEST(TutorialsTest, TheJoystickHintNeverShowsWithoutThePopUp) {
    HoleSceneFixture scene({{"mug", {6.0f, 6.0f}, 0.0f}}, 4);
    StartPlaying(scene);
    scene.StepSeconds(0.5f);
    EXPECT_FALSE(HudObject(scene.World(), "Joystick hint").ActiveInHierarchy());
}

TEST(TutorialsTest, TheWalkThroughGivesOneFreeUpgradePerHighlightedButtonThenUpgradesArePaid) {
    HoleSceneFixture scene({{"mug", {6.0f, 6.0f}, 0.0f}}, 1, 1000);
    TutorialLog log;
    scene.StepSeconds(0.2f);
    EXPECT_TRUE(HudObject(scene.World(), "Walk-through dark").ActiveInHierarchy());
    StartPlaying(scene);        // the dark layer keeps the joystick still
    TapObject(scene, "Speed upgrade");  // not highlighted yet: under the dark layer
    EXPECT_TRUE(log.events.empty());

    for (const char* name : {"Timer upgrade", "Size upgrade", "Speed upgrade"}) {
        TapObject(scene, name);
        scene.StepSeconds(0.4f);  // the purchase pulse
    }
    // The end is raised from inside the last upgrade's raise, so this later subscriber hears it first.
    EXPECT_EQ(log.events, (std::vector<std::string>{"Timer", "Size", "SecondTutorialEnd", "Speed"}));
    EXPECT_FALSE(HudObject(scene.World(), "Walk-through dark").ActiveInHierarchy());
    EXPECT_EQ(game::SaveData::Money(), 1000) << "the three were free";
    for (const game::UpgradesBase* upgrade : scene.World().FindObjectsOfType<game::UpgradesBase>()) {
        EXPECT_FALSE(upgrade->TutorialActive());
        EXPECT_GT(upgrade->CurrentPrice(), 0) << "the next level of each is paid";
    }
    // A paid upgrade after the end is only an upgrade: the ended walk-through neither goes on nor ends again.
    TapObject(scene, "Timer upgrade");
    scene.StepSeconds(0.4f);
    EXPECT_LT(game::SaveData::Money(), 1000);
    HoleGameplayEvents::SizeUpEvent();  // unrelated events leave the ended walk-through alone
    StartPlaying(scene);
    EXPECT_EQ(log.events, (std::vector<std::string>{"Timer", "Size", "SecondTutorialEnd", "Speed", "Timer",
                                                    "StartedMoving"}));
}

// A kind at the upgrade cap has nothing left to take, so its press does nothing: the walk-through passes over
// its button (and ends when the rest are at the cap) instead of holding the dark layer over the joystick for
// good. The button says "MAX", takes no taps and offers no ad, and the kind is never affordable, so the shop
// nudge does not wait on it either, however much money there is.
TEST(TutorialsTest, AKindAtTheUpgradeCapCountsAsDoneInTheWalkThroughAndShowsMax) {
    // The walk-through runs while no timer upgrade is saved, so the timer is never at the cap here. The log
    // subscribes before the scene, so it hears each upgrade before the end that upgrade brings.
    const struct {
        const char* name;
        bool speedCapped;
        std::vector<const char*> taps;
        std::vector<std::string> events;
    } cases[] = {
        {"size at the cap",
         false,
         {"Timer upgrade", "Speed upgrade"},
         {"Timer", "Speed", "SecondTutorialEnd"}},
        {"size and speed at the cap", true, {"Timer upgrade"}, {"Timer", "SecondTutorialEnd"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TutorialLog log;
        const bool speedCapped = c.speedCapped;
        HoleSceneFixture scene({{"mug", {6.0f, 6.0f}, 0.0f}}, 1, 100000, 0.0f, [speedCapped](engine::World&) {
            constexpr int Cap = game::SaveData::MaxUpgradeLevel;
            game::SaveData::SetSizeUpgrade(Cap);
            if (speedCapped) game::SaveData::SetSpeedUpgrade(Cap);
            game::SaveData::Save();
        });
        scene.StepSeconds(0.2f);
        for (const char* name : c.taps) {
            TapObject(scene, name);
            scene.StepSeconds(0.4f);
        }
        EXPECT_EQ(log.events, c.events);
        EXPECT_FALSE(HudObject(scene.World(), "Walk-through dark").ActiveInHierarchy());
        // By name, not by what the buttons say of themselves: a cap that is not recognised must fail here.
        for (const auto& [name, capped] : {std::pair{"Timer upgrade", false}, std::pair{"Size upgrade", true},
                                           std::pair{"Speed upgrade", c.speedCapped}}) {
            SCOPED_TRACE(name);
            const auto* ui = HudObject(scene.World(), name).GetComponent<game::UpgradesUIBase>();
            ASSERT_NE(ui, nullptr);
            EXPECT_EQ(ui->ShowsMax(), capped);
            EXPECT_EQ(ui->Upgrade()->AtCap(), capped);
            if (!capped) continue;
            EXPECT_FALSE(ui->cantPayObject->ActiveInHierarchy()) << "no ad to watch";
            EXPECT_FALSE(ui->adLoadingObject->ActiveInHierarchy());
            EXPECT_FALSE(ui->UpgradeButton()->interactable);
            EXPECT_FALSE(ui->Upgrade()->CanPay());
        }
        StartPlaying(scene);
        EXPECT_EQ(log.events.back(), "StartedMoving");
    }
}

TEST(TutorialsTest, TheShopNudgeHoldsTheJoystickOnlyWhileSomethingIsAffordable) {
    const struct {
        int money;
        int purchases;
    } cases[] = {{0, 0}, {1000, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.money);
        HoleSceneFixture scene({{"mug", {6.0f, 6.0f}, 0.0f}}, 2, c.money);
        TutorialLog log;
        auto& nudge = *scene.World().FindObjectOfType<game::UpgradeTutorial>();
        engine::GameObject& overlay = nudge.darkBackground->GetGameObject();
        scene.test.StepFrames(1);
        EXPECT_EQ(overlay.ActiveInHierarchy(), c.purchases > 0);
        if (c.purchases > 0) {
            EXPECT_EQ(nudge.darkBackground->color.a, 0.0f) << "invisible until touched";
            StartPlaying(scene);
            EXPECT_TRUE(log.events.empty());
            EXPECT_GT(nudge.darkBackground->color.a, 0.0f) << "the touch darkened it";
        }
        // The buttons lie above the overlay: buy until nothing is affordable, cheapest first.
        for (int i = 0; i < 10 && overlay.ActiveInHierarchy(); ++i) {
            const game::UpgradesUIBase* cheapest = nullptr;
            for (const auto* ui : scene.World().FindObjectsOfType<game::UpgradesUIBase>())
                if (ui->ShowsCanPay() && (!cheapest || ui->ShownPrice() < cheapest->ShownPrice())) cheapest = ui;
            ASSERT_NE(cheapest, nullptr);
            Tap(scene, glm::vec2(cheapest->GetTransform().Position()));
            scene.StepSeconds(0.4f);
        }
        EXPECT_FALSE(overlay.ActiveInHierarchy());
        EXPECT_FALSE(nudge.TutorialActive());
        EXPECT_GE(static_cast<int>(log.events.size()), c.purchases);
        StartPlaying(scene);
        EXPECT_EQ(log.events.back(), "StartedMoving");
    }
}

TEST(TutorialsTest, TheHintsFingerTracesAFigureEight) {
    HoleSceneFixture scene(HoleSceneFixture::Unreachable(), 0);
    engine::GameObject& finger = HudObject(scene.World(), "Finger");
    ASSERT_NE(finger.GetComponent<game::Handle>(), nullptr);
    scene.ClosePopUp();  // the hint shows and its finger starts moving
    // Sample the path over one whole loop (pi seconds): it spans 200 by 150 units around the stick.
    glm::vec2 low(1e9f), high(-1e9f);
    int crossings = 0;  // frames near the centre, where the eight crosses itself
    for (int frame = 0; frame < 189; ++frame) {
        scene.test.StepFrames(1);
        const glm::vec2 at(finger.GetTransform().LocalPosition());
        low = glm::min(low, at);
        high = glm::max(high, at);
        crossings += glm::length(at) < 6.0f ? 1 : 0;
    }
    EXPECT_NEAR(high.x - low.x, 200.0f, 1.0f);
    EXPECT_NEAR(high.y - low.y, 150.0f, 1.0f);
    EXPECT_GE(crossings, 2);
}

}  // namespace
