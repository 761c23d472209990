/*
 * Runs a TimerUI against a live TimerSystem and checks the label, the bar, the pulse and the scale
 * it shows. TimerUIRig builds both in one world, wires the display's pointers by hand and counts
 * the warnings raised through a static event. Its tests raise the gameplay events themselves and
 * then step frames, because the display changes as the world advances. The remaining tests need no
 * rig: they format times directly, leave the timer system out, or load the whole hole scene.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>

#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/HoleGameplayEvents.h"
#include "game/core/HoleUIEvents.h"
#include "game/hole/HoleSceneFixture.h"
#include "game/hole/TimerSystem.h"
#include "game/hud/TimerUI.h"
#include "support/TestWorld.h"

namespace {

using game::HoleGameplayEvents;
using game::HoleUIEvents;
using game::TimerUI;

TEST(TimerUITest, LabelIsSecondsRoundedUpAsMinutesAndTwoDigitSeconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Rounding up means 0:00 appears only when nothing is left: 0.1 s still reads 0:01, and 5.2 s
    // reads 0:06. Minutes are not padded, so 65 s is 1:05 while 600 s is 10:00.
    const Case cases[] = {{25.0f, "0:25"}, {24.2f, "0:25"}, {65.0f, "1:05"}, {5.2f, "0:06"},   {9.0f, "0:09"},
                          {10.0f, "0:10"}, {0.1f, "0:01"},  {0.0f, "0:00"},  {600.0f, "10:00"}};
    // One buffer serves all the cases, so FormatTime has to replace the old text; appending would
    // fail from the second case on.
    std::string buffer;
    for (const Case& c : cases) {
        TimerUI::FormatTime(c.seconds, buffer);
        EXPECT_EQ(buffer, c.text) << c.seconds << " s";
    }
}

// A countdown, the display and the two objects whose scales give the compensation factor, stepped in frames
// that are exact in binary so the threshold frames are hit exactly.
class TimerUIRig : public ::testing::Test {
protected:
    // An eighth of a second: going from 25 s to 5 s takes exactly 160 frames with no rounding
    // drift, which is what allows exact comparison with 5.0f.
    static constexpr float Frame = 0.125f;  // seconds

    TimerUIRig() {
        // The event is static and outlives the fixture, so the destructor must remove this handler
        // or the next test would call into a dead object.
        HoleUIEvents::OnTimeAboutToRunOut.Subscribe(this, &TimerUIRig::Warned);
        test.world.AddSystem<engine::TweenSystem>();
        engine::World::Batch batch(test.world);
        timer = &test.world.CreateObject("Rules").AddComponent<game::TimerSystem>();
        hole = &test.world.CreateObject("Hole");
        rig = &test.world.CreateObject("Rig");
        engine::GameObject& root = test.world.CreateObject("Timer");
        auto& rect = root.AddComponent<engine::RectTransform>();
        // The height of 100 is the figure the position test below computes with.
        rect.SetSizeDelta({250.0f, 100.0f});
        fill = &test.world.CreateObject("Fill", &root.GetTransform()).AddComponent<engine::Image>();
        label = &test.world.CreateObject("Text", &root.GetTransform()).AddComponent<engine::Text>();
        ui = &root.AddComponent<TimerUI>();
        // Mask and fill are the same image, so its amount and its colour can be read from one
        // pointer.
        ui->fillMask = fill;
        ui->fillImage = fill;
        ui->timerBackground = &rect;
        ui->timerText = label;
        ui->holeParent = hole;
        ui->holeCameraParent = rig;
    }
    ~TimerUIRig() override { HoleUIEvents::OnTimeAboutToRunOut.Unsubscribe(this, &TimerUIRig::Warned); }

    // Runs the countdown down to the given remaining seconds.
    void RunDownTo(float seconds) {
        while (timer->TimeRemain() > seconds) test.StepFrames(1, Frame);
    }
    float Scale() const { return ui->GetTransform().LocalScale().x; }

    testing_support::TestWorld test;
    game::TimerSystem* timer = nullptr;
    engine::GameObject* hole = nullptr;
    engine::GameObject* rig = nullptr;
    engine::Image* fill = nullptr;
    engine::Text* label = nullptr;
    TimerUI* ui = nullptr;
    int warnings = 0;

private:
    void Warned() { ++warnings; }
};

TEST_F(TimerUIRig, WarnsOnceAtFiveSecondsThenPulsesUntilTimeUpLeavesAGreenEmptyBar) {
    // No move has been made yet, so no time may pass. The label alone could not show that, as
    // 24.75 s also rounds up to 0:25; the exactly full bar can.
    test.StepFrames(2, Frame);
    EXPECT_EQ(label->text, "0:25");
    EXPECT_EQ(fill->fillAmount, 1.0f);
    EXPECT_EQ(fill->color, glm::vec4(0.0f, 1.0f, 0.0f, 1.0f)) << "a full bar is green";

    HoleGameplayEvents::StartedMovingEvent();
    // RunDownTo loops until the time has fallen, so the countdown must be started first. Stopping
    // at 5.125 leaves one frame to the threshold and proves that no warning comes early.
    RunDownTo(5.125f);
    EXPECT_EQ(warnings, 0);
    EXPECT_FALSE(ui->IsShaking());
    test.StepFrames(1, Frame);
    EXPECT_EQ(timer->TimeRemain(), 5.0f);
    EXPECT_EQ(warnings, 1) << "the first frame at five seconds warns";
    EXPECT_TRUE(ui->IsShaking());
    EXPECT_EQ(label->text, "0:05");
    // A fifth of the time is left, so green is 2 * 0.2 = 0.4 while red is already full.
    EXPECT_NEAR(fill->color.g, 2.0f * 5.0f / 25.0f, 1e-5f) << "yellow turning red";
    EXPECT_EQ(fill->color.r, 1.0f);

    // The pulse swings, so each frame is sampled; one reading might catch it near its low point.
    // Hole and rig are both unscaled here, which makes Scale() the pulse alone.
    bool grew = false;
    while (timer->TimeRemain() > 0.0f) {
        test.StepFrames(1, Frame);
        grew = grew || Scale() > 1.05f;
        EXPECT_LE(Scale(), TimerUI::ShakeScaleAmount + 1e-4f);
    }
    EXPECT_TRUE(grew) << "the pulse reaches towards its peak";
    EXPECT_EQ(warnings, 1);

    test.StepFrames(3, Frame);  // time up is raised the frame after zero
    EXPECT_FALSE(ui->IsShaking());
    EXPECT_EQ(Scale(), 1.0f) << "back to the compensation factor alone";
    EXPECT_EQ(fill->fillAmount, 0.0f);
    EXPECT_EQ(fill->color, glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(label->text, "0:00");

    HoleUIEvents::DontGiveUpEvent();
    test.StepFrames(1, Frame);
    // The revive gives 20 s and the clock runs on without another first move: after one frame
    // 19.875 / 25 = 0.795 of the bar is left.
    EXPECT_NEAR(fill->fillAmount, (20.0f - Frame) / 25.0f, 1e-5f);
    RunDownTo(5.0f);
    EXPECT_EQ(warnings, 2) << "a revive arms the warning again";
    EXPECT_TRUE(ui->IsShaking());
}

TEST_F(TimerUIRig, GoalCompletedWhilePulsingStopsThePulseForGood) {
    HoleGameplayEvents::StartedMovingEvent();
    RunDownTo(4.0f);
    ASSERT_TRUE(ui->IsShaking());
    HoleGameplayEvents::ScoreGoalCompletedEvent();
    // A whole second passes with the clock already below five, time enough for a pulse that had
    // merely paused to show again.
    test.StepFrames(8, Frame);
    EXPECT_FALSE(ui->IsShaking());
    EXPECT_EQ(ui->ShakeScale(), 1.0f);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(warnings, 1);
}

TEST_F(TimerUIRig, ScalesByRigOverHoleAndMovesByHalfTheHeightItLost) {
    test.StepFrames(1, Frame);
    const float startY = ui->GetTransform().LocalPosition().y;
    hole->GetTransform().SetLocalScale(glm::vec3(2.0f));
    rig->GetTransform().SetLocalScale(glm::vec3(1.32f));
    test.StepFrames(2, Frame);  // the height follows the factor one frame late
    // The factor is the rig's scale over the hole's: 1.32 / 2 = 0.66.
    EXPECT_NEAR(ui->RatioScale(), 0.66f, 1e-6f);
    EXPECT_EQ(ui->GetTransform().LocalScale(), glm::vec3(ui->RatioScale()));
    // The height falls from 100 to 66, and half of the lost 34 moves the display up by 17.
    EXPECT_NEAR(ui->GetTransform().LocalPosition().y, startY + 100.0f * (1.0f - 0.66f) * 0.5f, 1e-3f);
}

TEST(TimerUITest, WithoutATimerSystemItLogsAndHidesItself) {
    testing_support::TestWorld test;
    engine::GameObject* root = nullptr;
    {
        engine::World::Batch batch(test.world);
        root = &test.world.CreateObject("Timer");
        root->AddComponent<TimerUI>();
    }
    test.StepFrames(1);
    EXPECT_TRUE(
        test.log.Contains(engine::LogLevel::Warning, "no \"Timer System\" found. disabling timer UI."));
    EXPECT_FALSE(root->ActiveSelf());
}

TEST(TimerUITest, TheHoleSceneShowsTheTimerExceptOnTheFirstLevel) {
    for (const int level : {0, 2}) {
        testing_support::HoleSceneFixture scene({}, level);
        // The true argument matters on level 0, where the display is inactive and still has to be
        // found.
        const TimerUI* ui = scene.Hole().GetGameObject().GetComponentInChildren<TimerUI>(true);
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->GetGameObject().ActiveSelf(), level != 0) << "level " << level;
    }
}

}  // namespace
