/*
 * Checks which widget receives a press, and that the drags and the release that follow go to that
 * same widget. PointerRecorder components append tagged events to the shared list "calls", and the
 * tests compare the whole list, so a missing, extra or misplaced event fails. Buttons are checked
 * through a click counter and IsHeld instead. The list outlives a single test, so it has to be
 * emptied before each scene is used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"
#include "support/UiTestWorld.h"

namespace {

using testing_support::UiTestWorld;

std::vector<std::string> calls;

class PointerRecorder : public engine::Component, public engine::PointerHandler {
public:
    // The parameter hides the member of the same name, so the move takes from the parameter and
    // fills the member.
    explicit PointerRecorder(std::string tag) : tag(std::move(tag)) {}
    void OnPointerDown(glm::vec2) override { calls.push_back(tag + ".down"); }
    void OnDrag(glm::vec2) override { calls.push_back(tag + ".drag"); }
    void OnPointerUp(glm::vec2) override { calls.push_back(tag + ".up"); }
    std::string tag;
};

// Two 400 x 400 squares on a 1080 x 1920 screen (scale 1, canvas centre at 540, 960): "back" centred, "front"
// a later sibling shifted 200 to the right, so they overlap on x 540..740.
class PointerRoutingTest : public ::testing::Test {
protected:
    PointerRoutingTest() {
        calls.clear();
        back = &scene.AddImage("back", scene.Root(), {400, 400});
        back->GetGameObject().AddComponent<PointerRecorder>("back");
        front = &scene.AddImage("front", scene.Root(), {400, 400}, {200, 0});
        front->GetGameObject().AddComponent<PointerRecorder>("front");
    }

    // Members are initialised before the constructor body runs, so the scene is ready when the
    // body adds the squares to it.
    UiTestWorld scene;
    engine::Image* back = nullptr;
    engine::Image* front = nullptr;
};

TEST_F(PointerRoutingTest, PressGoesToTheLaterSiblingWhereTheyOverlap) {
    scene.Press({600, 960});
    scene.Release({600, 960});
    // x 400 lies on "back" (340..740) but left of "front" (540..940).
    scene.Press({400, 960});
    scene.Release({400, 960});
    EXPECT_EQ(calls, (std::vector<std::string>{"front.down", "front.up", "back.down", "back.up"}));
}

TEST_F(PointerRoutingTest, PressedWidgetKeepsThePointerAfterItLeavesIt) {
    scene.Press({900, 960});
    scene.Drag({400, 960});  // over "back" only
    scene.Drag({20, 20});    // over nothing
    scene.Release({400, 960});
    EXPECT_EQ(calls, (std::vector<std::string>{"front.down", "front.drag", "front.drag", "front.up"}));
}

TEST_F(PointerRoutingTest, HitsSkipWidgetsThatAreNotRaycastTargetsOrInactive) {
    front->raycastTarget = false;
    scene.Press({600, 960});
    scene.Release({600, 960});
    // With "front" already ignored, switching "back" off leaves nothing to hit, so the second
    // press must add no events.
    back->GetGameObject().SetActive(false);
    scene.Press({600, 960});
    scene.Release({600, 960});
    EXPECT_EQ(calls, (std::vector<std::string>{"back.down", "back.up"}));
}

TEST_F(PointerRoutingTest, HigherSortOrderCanvasIsOnTop) {
    engine::GameObject& popupObject = scene.world.CreateObject("Popup");
    auto& popup = popupObject.AddComponent<engine::Canvas>();
    popup.sortOrder = 1;
    scene.AddImage("cover", popupObject.GetTransform(), {1080, 1920}).GetGameObject().AddComponent<PointerRecorder>("cover");
    scene.Press({600, 960});
    scene.Release({600, 960});
    // The order is changed between two presses, so it must be read anew for each one: at 1 the
    // cover takes the press from both squares, at -1 "front" gets it back.
    popup.sortOrder = -1;
    scene.Press({600, 960});
    scene.Release({600, 960});
    EXPECT_EQ(calls, (std::vector<std::string>{"cover.down", "cover.up", "front.down", "front.up"}));
}

TEST_F(PointerRoutingTest, PressOnALabelReachesTheButtonItSitsOn) {
    engine::Image& face = scene.AddImage("button", scene.Root(), {400, 150}, {0, -600});
    auto& button = face.GetGameObject().AddComponent<engine::Button>();
    int clicks = 0;
    button.AddClickAction([&] { ++clicks; });
    auto& label = scene.AddRect("label", face.GetTransform(), {300, 100}).GetGameObject().AddComponent<engine::Text>();
    // Makes the label itself the topmost hit, so the press has to find its way from the label up
    // to the button on its parent.
    label.raycastTarget = true;
    // The face spans x 340..740 and y 285..435, the label x 390..690 and y 310..410, so this point
    // is on both and clear of the squares.
    scene.Press({600, 360});
    EXPECT_TRUE(button.IsHeld());
    scene.Release({600, 360});
    EXPECT_EQ(clicks, 1);
}

struct ButtonCase {
    const char* name;
    bool interactable;
    glm::vec2 releaseAt;
    int expectedClicks;
};

class ButtonTest : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(ButtonTest, ClicksOnlyWhenInteractableAndReleasedOverIt) {
    UiTestWorld scene;
    engine::Image& below = scene.AddImage("below", scene.Root(), {600, 600});
    // ButtonTest has no constructor that empties the shared list, so events from earlier tests
    // would otherwise fail the final check.
    calls.clear();
    below.GetGameObject().AddComponent<PointerRecorder>("below");
    engine::Image& face = scene.AddImage("button", scene.Root(), {300, 120});
    auto& button = face.GetGameObject().AddComponent<engine::Button>();
    button.interactable = GetParam().interactable;
    int clicks = 0;
    button.AddClickAction([&] { ++clicks; });

    scene.Press({540, 960});
    EXPECT_EQ(button.IsHeld(), GetParam().interactable);
    // The button covers x 390..690 and y 900..1020. A release at 540, 1200 is off it yet still
    // over "below" (y 660..1260), so it must neither click nor reach the recorder.
    scene.Release(GetParam().releaseAt);
    EXPECT_EQ(clicks, GetParam().expectedClicks);
    EXPECT_FALSE(button.IsHeld());
    EXPECT_TRUE(calls.empty()) << "a button, even a disabled one, blocks what lies under it";
}

// The case name becomes part of the test name, where GoogleTest accepts only letters, digits and
// underscores, and each name must be unique.
INSTANTIATE_TEST_SUITE_P(Cases, ButtonTest,
                         ::testing::Values(ButtonCase{"interactable_released_on_it", true, {560, 970}, 1},
                                           ButtonCase{"interactable_released_off_it", true, {540, 1200}, 0},
                                           ButtonCase{"not_interactable_ignores_the_press", false, {540, 960}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
