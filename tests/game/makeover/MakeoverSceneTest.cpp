/*
 * Plays the makeover scene from a given set of collected items and checks what the player sees and
 * which events are raised, at which second. A MakeoverSceneFixture is built from Tallies, which
 * hold the items collected per size, the most there were per size, and the level. The tests then
 * step time, queue presses and releases on the input, and read the fixture's event log and named
 * objects. Buttons can be pressed once ShowButtons is logged and the panels have grown in, so
 * tests that press wait for both first. MakeoverEndTest runs one body over a table of endings; the
 * other tests each cover one behaviour.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/platform/AppLifecycle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/GameContent.h"
#include "game/makeover/ButtonLayout.h"
#include "game/makeover/FurnitureBase.h"
#include "game/makeover/FurnitureButton.h"
#include "game/makeover/MakeoverConfettis.h"
#include "game/makeover/MakeoverSceneFixture.h"
#include "game/makeover/PitClose.h"
#include "game/makeover/RoomComplete.h"
#include "game/makeover/SceneEndSystem.h"
#include "game/makeover/SingleFurniture.h"

namespace {

using testing_support::MakeoverSceneFixture;
using testing_support::Tallies;

// Tests that need coarser time pass a multiple of this as the second argument of StepFrames.
constexpr float Frame = 1.0f / 60.0f;
constexpr double ButtonsAt = 1.75;  // the opening banner raises ShowButtons this long after the scene's start

std::vector<game::FurnitureButton*> ShownButtons(MakeoverSceneFixture& scene) {
    return scene.World().FindObjectsOfType<game::FurnitureButton>();
}

// Presses every button of the level in turn and holds it until its size is finished.
void HoldEveryButton(MakeoverSceneFixture& scene) {
    // The test is on the count, not on a fresh event, so a caller that has already waited for the
    // showing passes here at once. A failed ASSERT leaves only this helper, not the test that
    // called it.
    ASSERT_TRUE(scene.test.StepUntil([&] { return scene.events.Count("ShowButtons") == 1; }, 3.0f));
    scene.test.StepSeconds(0.4f);  // the panels have grown in
    for (game::FurnitureButton* button : ShownButtons(scene)) {
        // A size with nothing collected is finished from the start, so there is nothing to hold.
        if (button->IsFinished()) continue;
        const glm::vec2 point(button->GetTransform().Position());
        scene.input->QueuePress(point);
        ASSERT_TRUE(scene.test.StepUntil([&] { return button->IsFinished(); }, 10.0f));
        // The release is only queued here; the single frame after it lets the input take it before
        // the next button's press is queued.
        scene.input->QueueRelease(point);
        scene.test.StepFrames(1);
    }
}

// The named object must carry a Text, since the component is used without a check.
std::string LabelOf(MakeoverSceneFixture& scene, const char* name) {
    return scene.Named(name).GetComponent<engine::Text>()->text;
}

struct EndCase {
    const char* name;
    // Collected, then the most possible, both in the order small, medium, large, huge, then the
    // level. {{20, 4, 0, 0}, {21, 4, 0, 0}, 1} is level 1 with one small item missed.
    Tallies tallies;
    const char* result;  // the one result event
    // AllFinished takes the first 0.5 s of this, so a loss at 0.75 follows it by 0.25 s, and a win
    // or a finished room at 1.25 follows it by 0.75 s.
    double resultDelay;  // seconds from the last size's finish
    const char* banner;  // the SceneEnd line, or "" when the room-complete presentation runs instead
    bool smallConfetti;
    const char* missed = "";  // the line under a lost banner, or "" when none shows
};

class MakeoverEndTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(MakeoverEndTest, TheLastFinishedSizeEndsTheSceneWithOneResult) {
    const EndCase& c = GetParam();
    MakeoverSceneFixture scene(c.tallies);
    HoldEveryButton(scene);
    auto& events = scene.events;
    // The last size to finish: a button's release, or the buttons' showing when nothing could be pressed.
    double last = events.First("ShowButtons");
    // Size events are recognised by their ending, as in SmallFinished. AllFinished and
    // RoomFinished share that ending but speak for the whole scene, so they are excluded by name.
    // Because the maximum starts from ShowButtons, a size that finished before the showing cannot
    // pull the reference time earlier.
    for (const auto& entry : events.entries)
        if (entry.name.ends_with("Finished") && entry.name != "AllFinished" && entry.name != "RoomFinished")
            last = std::max(last, entry.time);

    // A finished room waits for the player's tap before it raises SceneFinish, so for that ending
    // the wait stops at RoomFinished. The other endings run on to SceneFinish, which the banner
    // branch below needs in order to measure its delay.
    ASSERT_TRUE(scene.test.StepUntil(
        [&] { return events.Count("SceneFinish") == 1 || events.Count("RoomFinished"); }, 8.0f));
    // The tolerance is a little under two frames of 1/60 s, enough for an event to land on the
    // frame after its exact time.
    EXPECT_NEAR(events.First("AllFinished") - last, 0.5, 0.03);
    EXPECT_NEAR(events.First(c.result) - last, c.resultDelay, 0.03);
    // Summing the three possible results catches a second, different result as well as a repeated
    // one.
    EXPECT_EQ(events.Count("Won") + events.Count("Lost") + events.Count("RoomFinished"), 1);
    // For a won level this is read at SceneFinish, 2.2 s after the result, so the small confetti
    // has to be still playing by then.
    EXPECT_EQ(scene.Find<game::MakeoverConfettis>().small->IsPlaying(), c.smallConfetti);
    if (*c.banner) {
        EXPECT_EQ(LabelOf(scene, "End line"), c.banner);
        // The line must be hidden when nothing was missed, as on a win, not merely left empty.
        EXPECT_EQ(scene.Named("Missed line").ActiveSelf(), *c.missed != '\0');
        if (*c.missed) {
            EXPECT_EQ(LabelOf(scene, "Missed line"), c.missed);
        }
        EXPECT_NEAR(events.First("SceneFinish") - events.First(c.result), 2.2, 0.05);
    } else {
        EXPECT_TRUE(scene.Find<game::MakeoverConfettis>().huge->IsPlaying());
        // Checked through the hierarchy, so it also holds when a parent of the line is what is
        // switched off.
        EXPECT_FALSE(scene.Named("End line").ActiveInHierarchy());
    }
}

// The missed line adds up the shortfall of the sizes in real items: {0, 0, 0, 0} of {21, 4, 0, 0}
// gives 25, and 6 of 250 medium items gives 244 although that size is built at a reduced scale.
// With empty tallies the level is lost but no line shows, as nothing could be missed. A full
// collection gives Won, except on the last level of the cycle, where it gives RoomFinished.
INSTANTIATE_TEST_SUITE_P(
    Results, MakeoverEndTest,
    ::testing::Values(
        EndCase{
            "EverythingOfTheFirstLevel", {{14, 0, 0, 0}, {14, 0, 0, 0}, 0}, "Won", 1.25, "Completed", true},
        EndCase{"ALevelBelowTheLastOfTheCycle",
                {{26, 6, 1, 0}, {26, 6, 1, 0}, 6},
                "Won",
                1.25,
                "Completed",
                true},
        EndCase{"OneItemMissing",
                {{20, 4, 0, 0}, {21, 4, 0, 0}, 1},
                "Lost",
                0.75,
                "Try Again",
                false,
                "1 item missed"},
        EndCase{"ASizeWithNothingCollectedIsFinishedFromTheStart",
                {{21, 0, 0, 0}, {21, 4, 0, 0}, 1},
                "Lost",
                0.75,
                "Try Again",
                false,
                "4 items missed"},
        EndCase{"NothingCollectedEndsWhenTheButtonsShow",
                {{0, 0, 0, 0}, {21, 4, 0, 0}, 5},
                "Lost",
                0.75,
                "Try Again",
                false,
                "25 items missed"},
        EndCase{"UnderOneHundredthOfAScaledSizeFinishesAtStart",
                {{26, 6, 1, 0}, {26, 250, 1, 0}, 2},
                "Lost",
                0.75,
                "Try Again",
                false,
                "244 items missed"},
        EndCase{"EverythingOfTheLastLevelOfTheCycle",
                {{27, 8, 3, 2}, {27, 8, 3, 2}, 4},
                "RoomFinished",
                1.25,
                "",
                false},
        // Each size counts: a loss that only a Large or only a Huge item makes.
        EndCase{"OneLargeItemMissing",
                {{20, 5, 2, 1}, {20, 5, 3, 1}, 3},
                "Lost",
                0.75,
                "Try Again",
                false,
                "1 item missed"},
        EndCase{"OneHugeItemMissingOnTheLastLevelOfTheCycle",
                {{27, 8, 3, 1}, {27, 8, 3, 2}, 4},
                "Lost",
                0.75,
                "Try Again",
                false,
                "1 item missed"},
        EndCase{"EnteredWithoutAHoleLevelCelebratesNothing", {}, "Lost", 0.75, "Try Again", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A size that has fired everything leaves its panel once its tick has come and gone, while the sizes still to
// build keep theirs; a size with nothing collected shows its grey "0" and leaves as soon after the showing.
TEST(MakeoverSceneTest, SpentPanelsLeaveWhileTheOthersStay) {
    // Three sizes in three states: small fully collected and about to be built, medium with 0 of 4
    // collected, and large collected but never pressed.
    MakeoverSceneFixture scene({{3, 0, 2, 0}, {3, 4, 2, 0}, 2});
    const auto scale = [&](const char* panel) { return scene.Named(panel).GetTransform().LocalScale().x; };
    ASSERT_TRUE(scene.test.StepUntil([&] { return scene.events.Count("ShowButtons") == 1; }, 3.0f));
    scene.test.StepSeconds(0.4f);
    EXPECT_NEAR(scale("Medium panel"), 1.0f, 1e-3f);  // nothing collected: grey, and shown
    game::FurnitureButton* small = nullptr;
    for (game::FurnitureButton* button : ShownButtons(scene))
        if (button->itemSize == game::ItemSize::Small) small = button;
    ASSERT_NE(small, nullptr);
    const glm::vec2 point(small->GetTransform().Position());
    scene.input->QueuePress(point);
    ASSERT_TRUE(scene.test.StepUntil([&] { return small->IsFinished(); }, 10.0f));
    scene.input->QueueRelease(point);
    // The two panels count from different moments: the medium one from the showing, the small one
    // from its own finish.
    const double finished = scene.events.First("SmallFinished");
    const double shown = scene.events.First("ShowButtons");
    const float delay = game::ButtonLayout::SpentPanelDelay();

    // The medium panel has to be checked first. The small button was pressed 0.4 s after the
    // showing, so its panel is due to leave more than 0.4 s after the medium one, and at this
    // moment it is still in place.
    scene.test.StepUntil([&] { return scene.World().TimeSinceStart() >= shown + delay + 0.4; }, 5.0f);
    EXPECT_EQ(scale("Medium panel"), 0.0f);
    // Just short of the delay the panel must still be at full size; the next wait allows 0.4 s
    // beyond the delay for it to shrink away.
    scene.test.StepUntil([&] { return scene.World().TimeSinceStart() >= finished + delay - 0.05; }, 5.0f);
    EXPECT_NEAR(scale("Small panel"), 1.0f, 1e-3f);
    scene.test.StepUntil([&] { return scene.World().TimeSinceStart() >= finished + delay + 0.4; }, 5.0f);
    EXPECT_EQ(scale("Small panel"), 0.0f);
    EXPECT_NEAR(scale("Large panel"), 1.0f, 1e-3f);  // still to build
    // Two spent panels do not end the scene while the large size is still waiting to be built.
    EXPECT_EQ(scene.events.Count("AllFinished"), 0);
}

TEST(MakeoverSceneTest, TheRoomShowsEarlierLevelsFinishedTheCurrentOneBuildingAndLaterOnesHidden) {
    struct Case {
        const char* name;
        Tallies tallies;
        // After a hole level the save has already moved on, so the level in the tallies decides
        // what is being built: here the save says 3 while the room builds level 2.
        int savedLevel;
        int level;  // the applied level whose targets are building
    };
    // Entered directly, with no hole level behind it, the room is the saved level's (3: still the first chapter).
    for (const Case& c : {Case{"after a hole level", {{26, 6, 1, 0}, {26, 6, 1, 0}, 2}, 3, 2},
                          Case{"entered directly", {}, 3, 3}}) {
        SCOPED_TRACE(c.name);
        MakeoverSceneFixture scene(c.tallies, c.savedLevel);
        scene.test.StepFrames(1);
        for (const game::RoomTarget& target : game::GameContent::Get().room->targets) {
            engine::GameObject& object = scene.Named(target.name);
            SCOPED_TRACE(target.name);
            EXPECT_EQ(object.ActiveInHierarchy(), target.level <= c.level);
            // Targets of later levels are hidden as a whole, and only the Single kind has a whole
            // piece and a broken piece to compare.
            if (target.level > c.level || target.kind != game::TargetKind::Single) continue;
            const auto* single = object.GetComponent<game::SingleFurniture>();
            // With level 2 building, a target of level 1 shows its whole piece, while one of level
            // 2 shows neither whole nor broken until its items have been fired.
            EXPECT_EQ(single->furniture->ActiveSelf(), target.level < c.level);
            EXPECT_FALSE(single->brokenFurniture->ActiveSelf());
        }
    }
}

// The scene's own wiring of the room's content: every size a layout uses can be built at its level.
TEST(MakeoverSceneTest, EverySizeALayoutUsesHasOneButtonAndOneTargetAtItsLevel) {
    const auto& content = game::GameContent::Get();
    ASSERT_TRUE(content.room);
    for (int level = 0; level < game::GameContent::LayoutCount; ++level) {
        ASSERT_TRUE(content.layouts[static_cast<size_t>(level)]);
        // A set, because many placements share a size and each size should be asked for once.
        std::set<game::ItemSize> used;
        for (const auto& placement : content.layouts[static_cast<size_t>(level)]->placements)
            used.insert(content.items.Find(placement.kind)->settings.Size());
        // One item collected of one possible is the smallest tally that makes a used size
        // buildable.
        Tallies tallies;
        tallies.level = level;
        for (game::ItemSize size : used)
            tallies.max[static_cast<size_t>(size)] = tallies.count[static_cast<size_t>(size)] = 1;
        MakeoverSceneFixture scene(tallies);
        scene.test.StepFrames(1);
        for (game::ItemSize size : used) {
            int buttons = 0;
            // The comparison adds one for each match, so the check below fails on a duplicate
            // button as well as on a missing one.
            for (game::FurnitureButton* button : ShownButtons(scene)) buttons += button->itemSize == size;
            EXPECT_EQ(buttons, 1) << "level " << level << " size " << static_cast<int>(size);
            EXPECT_NE(content.room->Find(level, size), nullptr);
        }
    }
}

TEST(MakeoverSceneTest, PanelsAreSpacedForTheSizesOfTheLevel) {
    struct Case {
        int level;
        std::vector<float> x;  // small, medium, large, huge; those not moved keep 0
    };
    // Panels stand 150 apart and are centred on zero as a group. Two sizes give -75 and 75, three
    // give -150, 0 and 150, and four run from -225 to 225.
    for (const Case& c : {Case{0, {0, 0, 0, 0}}, Case{1, {-75, 75, 0, 0}}, Case{2, {-150, 0, 150, 0}},
                          Case{3, {-225, -75, 75, 225}}, Case{4, {-225, -75, 75, 225}}}) {
        // Only a small item is collected on each level, so the positions can only come from the
        // level's sizes and not from what the player brought.
        MakeoverSceneFixture scene({{1, 0, 0, 0}, {1, 0, 0, 0}, c.level});
        scene.test.StepFrames(1);
        const char* names[] = {"Small panel", "Medium panel", "Large panel", "Huge panel"};
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(scene.Named(names[i]).GetComponent<engine::RectTransform>()->AnchoredPosition().x,
                      c.x[i])
                << "level " << c.level << " " << names[i];
    }
}

TEST(MakeoverSceneTest, HoldingFiresAtSixtyASecondOfHeldTimeAndPausesOnRelease) {
    MakeoverSceneFixture scene({{40, 0, 0, 0}, {40, 0, 0, 0}, 0});
    ASSERT_TRUE(scene.test.StepUntil([&] { return scene.events.Count("ShowButtons") == 1; }, 3.0f));
    scene.test.StepSeconds(0.4f);
    auto* button = ShownButtons(scene).front();
    EXPECT_EQ(LabelOf(scene, "Count"), "40");
    const glm::vec2 point(button->GetTransform().Position());
    scene.input->QueuePress(point);
    scene.test.StepFrames(1);  // the press: nothing fired in the first frame of holding
    EXPECT_EQ(button->AppliedItemsRemain(), 40);
    // Long frames fire several items each: item k goes in the first frame that starts with more than k/60 s
    // held, so the last of these frames, starting at 29/60 s, has fired 28.
    scene.test.StepFrames(15, 2 * Frame);
    // The press frame gives 1/60 s and fourteen long frames give 28/60 s, so the fifteenth starts
    // at 29/60 s. Item 29 would need strictly more than that, so firing stops at 28 and 12 remain.
    EXPECT_EQ(button->AppliedItemsRemain(), 40 - 28);
    scene.input->QueueRelease(point);
    scene.test.StepSeconds(0.5f);
    // Half a second without a hold would have been enough for all 12, so an unchanged count shows
    // that released time does not add to held time.
    EXPECT_EQ(button->AppliedItemsRemain(), 12);
    scene.input->QueuePress(point);
    ASSERT_TRUE(scene.test.StepUntil([&] { return button->IsFinished(); }, 1.0f));
    EXPECT_EQ(LabelOf(scene, "Count"), "0");
    // No release was queued after the second press, so only the button itself can have ended the
    // hold.
    EXPECT_FALSE(button->IsPressed());  // it let go of itself
    EXPECT_EQ(scene.events.Count("SmallFinished"), 1);
    // The event counts presses, not items: two holds fired 40 items between them.
    EXPECT_EQ(scene.events.Count("ButtonPressed"), 2);
}

TEST(MakeoverSceneTest, AScaledSizeFiresItsShareAndTheLabelCountsTheRealItems) {
    // 150 of 250 medium items: 60 fired into a target needing 100; the label runs down 150 at 150 a second.
    MakeoverSceneFixture scene({{0, 150, 0, 0}, {0, 250, 0, 0}, 1});
    ASSERT_TRUE(scene.test.StepUntil([&] { return scene.events.Count("ShowButtons") == 1; }, 3.0f));
    scene.test.StepSeconds(0.4f);
    game::FurnitureButton* button = nullptr;
    for (auto* shown : ShownButtons(scene))
        if (shown->itemSize == game::ItemSize::Medium) button = shown;
    ASSERT_NE(button, nullptr);
    // The target is scaled from 250 to 100, so the 150 collected become 150 * 100 / 250 = 60 items
    // to fire, and that is also the size of the pool.
    EXPECT_EQ(button->furniture->RequiredItems(), 100);
    EXPECT_EQ(button->furniture->PooledItems().size(), 60u);
    scene.input->QueuePress(glm::vec2(button->GetTransform().Position()));
    scene.test.StepSeconds(0.5f);
    // After half a second at 60 a second 30 items have been fired, while the label has dropped 75
    // at 150 a second, so both reach zero together after one second. One frame is worth 2.5 on the
    // label and 1 on the fired count, which sets the two tolerances.
    EXPECT_NEAR(button->ItemsRemain(), 150 - 75, 3);
    EXPECT_NEAR(button->AppliedItemsRemain(), 60 - 30, 1);
    ASSERT_TRUE(scene.test.StepUntil([&] { return button->IsFinished(); }, 1.0f));
    EXPECT_EQ(button->ItemsRemain(), 0);
    scene.test.StepSeconds(1.0f);
    // The button's target and its SingleFurniture sit on the same object, which is how the whole
    // and broken pieces are reached from the button.
    const auto* chair = button->furniture->GetGameObject().GetComponent<game::SingleFurniture>();
    ASSERT_NE(chair, nullptr);
    EXPECT_FALSE(chair->furniture->ActiveSelf());  // 60 of 100: still broken
    EXPECT_TRUE(chair->brokenFurniture->ActiveSelf());
}

TEST(MakeoverSceneTest, AHeldButtonStopsFiringWhenTheAppLosesFocus) {
    MakeoverSceneFixture scene({{40, 0, 0, 0}, {40, 0, 0, 0}, 0});
    ASSERT_TRUE(scene.test.StepUntil([&] { return scene.events.Count("ShowButtons") == 1; }, 3.0f));
    scene.test.StepSeconds(0.4f);
    auto* button = ShownButtons(scene).front();
    scene.input->QueuePress(glm::vec2(button->GetTransform().Position()));
    // About 12 of the 40 items go in this time, so plenty are left to show whether firing goes on.
    scene.test.StepSeconds(0.2f);
    engine::AppLifecycle::Report(engine::AppLifecycle::State::Background);
    // The button gets one frame to notice the change before the count is read, so an item fired
    // during that frame cannot be mistaken for firing after the return.
    scene.test.StepFrames(1);
    const int remaining = button->AppliedItemsRemain();
    // Report is called on the class, not on this scene's world, so the foreground state is also
    // put back before later tests run.
    engine::AppLifecycle::Report(engine::AppLifecycle::State::Foreground);
    scene.test.StepSeconds(0.3f);  // back in front, the old press is not a hold any more
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(button->AppliedItemsRemain(), remaining);
    // Without this the test would pass for the wrong reason, since a button that had run out would
    // also be unpressed and unchanged.
    EXPECT_GT(remaining, 0);
}

TEST(MakeoverSceneTest, AFinishedSizeGreysOutAndAFullyCollectedOneTicksHalfASecondLater) {
    struct Case {
        Tallies tallies;
        // Only a full collection earns the tick: 14 of 14 does, while 10 of 14 finishes the size
        // and greys it out without one.
        bool tick;
    };
    for (const Case& c :
         {Case{{{14, 0, 0, 0}, {14, 0, 0, 0}, 0}, true}, Case{{{10, 0, 0, 0}, {14, 0, 0, 0}, 0}, false}}) {
        MakeoverSceneFixture scene(c.tallies);
        engine::GameObject& grey = scene.Named("Grey out");
        engine::GameObject& tick = scene.Named("Tick");
        ASSERT_TRUE(scene.test.StepUntil([&] { return scene.events.Count("ShowButtons") == 1; }, 3.0f));
        EXPECT_FALSE(grey.ActiveSelf());
        HoldEveryButton(scene);
        EXPECT_TRUE(grey.ActiveSelf());
        EXPECT_FALSE(tick.ActiveSelf());
        // HoldEveryButton has already stepped one frame past the finish, so this lands just beyond
        // the half second at which the tick appears.
        scene.test.StepSeconds(0.5f);
        EXPECT_EQ(tick.ActiveSelf(), c.tick);
        scene.test.StepSeconds(0.35f + 0.25f + 0.4f);  // popped in, held, popped out
        EXPECT_FALSE(tick.ActiveSelf());
    }
}

TEST(MakeoverSceneTest, TheRoomCompletePromptAnswersOnlyTheFirstTapFromItsShowingOn) {
    MakeoverSceneFixture scene({{27, 8, 3, 2}, {27, 8, 3, 2}, 4});
    HoldEveryButton(scene);
    ASSERT_TRUE(scene.test.StepUntil([&] { return scene.events.Count("RoomFinished") == 1; }, 3.0f));
    // The wait stops on the frame that logged the event, so the current time serves as the time of
    // the result.
    const double result = scene.World().TimeSinceStart();
    auto& room = scene.Find<game::RoomComplete>();
    auto tap = [&] {
        scene.input->QueuePress({270.0f, 480.0f});
        scene.input->QueueRelease({270.0f, 480.0f});
        scene.test.StepFrames(1);
    };
    // The prompt appears 5.2 s after the result, so this tap comes just too early. It must neither
    // bring the prompt forward nor count as its answer.
    scene.test.StepSeconds(5.0f);
    tap();
    EXPECT_FALSE(room.ShowingContinue());
    EXPECT_EQ(scene.World().Scenes().ActiveSceneName(), "Makeover");
    ASSERT_TRUE(scene.test.StepUntil([&] { return room.ShowingContinue(); }, 1.0f));
    EXPECT_NEAR(scene.World().TimeSinceStart() - result, 5.2, 0.05);
    // The first tap answers the prompt; the second follows a frame later and must not raise
    // another SceneFinish.
    tap();
    tap();
    ASSERT_TRUE(scene.test.StepUntil([&] { return scene.events.Count("SceneFinish") > 0; }, 1.0f));
    EXPECT_EQ(scene.events.Count("SceneFinish"), 1);
    ASSERT_TRUE(
        scene.test.StepUntil([&] { return scene.World().Scenes().ActiveSceneName() == "Hole"; }, 1.0f));
}

// The pit stays open while the room is built and closes once it is complete; a plain won level leaves it open.
TEST(MakeoverSceneTest, ThePitClosesWhenTheRoomIsCompleteAndOnlyThen) {
    // Both levels get the same full tallies, so only the level decides between a plain win and a
    // finished room.
    for (int level : {3, 4}) {
        SCOPED_TRACE(level);
        MakeoverSceneFixture scene({{27, 8, 3, 2}, {27, 8, 3, 2}, level});
        engine::GameObject* pit = scene.World().FindObjectByName("Makeover hole");
        ASSERT_NE(pit, nullptr);
        const float open = pit->GetTransform().LocalScale().x;
        HoldEveryButton(scene);
        const char* result = level == 4 ? "RoomFinished" : "Won";
        ASSERT_TRUE(scene.test.StepUntil([&] { return scene.events.Count(result) == 1; }, 3.0f));
        // At the result itself the pit is still fully open on both levels, because closing begins
        // only after PitClose::Delay.
        EXPECT_FLOAT_EQ(pit->GetTransform().LocalScale().x, open);
        scene.test.StepSeconds(game::PitClose::Delay + game::PitClose::CloseTime + 0.1f);
        EXPECT_NEAR(pit->GetTransform().LocalScale().x, level == 4 ? 0.0f : open, 1e-4f);
    }
}

TEST(MakeoverSceneTest, HintsGoAtTheFirstPressExceptOnTheVeryFirstLevelWhereTheyStayUntilAllIsBuilt) {
    struct Case {
        Tallies tallies;
        bool hand;               // shown with the buttons: only when small items were collected
        bool stayWhilePressing;  // the game's first level keeps them up while the player builds
    };
    for (const Case& c : {Case{{{14, 0, 0, 0}, {14, 0, 0, 0}, 0}, true, true},
                          Case{{{20, 4, 0, 0}, {21, 4, 0, 0}, 1}, true, false},
                          Case{{{0, 4, 0, 0}, {21, 4, 0, 0}, 5}, false, false}}) {
        SCOPED_TRACE(c.tallies.level);
        MakeoverSceneFixture scene(c.tallies);
        engine::GameObject& hint = scene.Named("Hold hint");
        engine::GameObject& hand = scene.Named("Hand");
        ASSERT_TRUE(scene.test.StepUntil([&] { return scene.events.Count("ShowButtons") == 1; }, 3.0f));
        scene.test.StepSeconds(0.4f);
        EXPECT_TRUE(hint.ActiveSelf());
        EXPECT_EQ(hand.ActiveSelf(), c.hand);

        // The first button that still has something to fire. In the third case the small size has
        // nothing collected, so the medium one is pressed instead.
        game::FurnitureButton* first = nullptr;
        for (auto* button : ShownButtons(scene))
            if (!button->IsFinished() && !first) first = button;
        ASSERT_NE(first, nullptr);
        scene.input->QueuePress(glm::vec2(first->GetTransform().Position()));
        // A short press fires only about 6 of the first level's 14 items, so that level is still
        // being built when its hint is checked below.
        scene.test.StepSeconds(0.1f);
        scene.input->QueueRelease(glm::vec2(first->GetTransform().Position()));
        scene.test.StepSeconds(0.4f);
        EXPECT_EQ(hint.ActiveSelf(), c.stayWhilePressing);
        HoldEveryButton(scene);
        // One second is past AllFinished at 0.5 s, when even the first level drops its hints, yet
        // before SceneFinish, which comes no sooner than 0.75 + 2.2 s after the last size. The
        // hint and the hand are therefore read while the makeover scene is still up.
        scene.test.StepSeconds(1.0f);
        EXPECT_FALSE(hint.ActiveSelf());
        EXPECT_FALSE(hand.ActiveSelf());
    }
}

}  // namespace
