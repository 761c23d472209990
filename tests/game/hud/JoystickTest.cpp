/*
 * Checks how the on-screen joysticks turn a finger's position into axes and a handle offset. A
 * table of cases drives the fixed stick through clamping, dead zone, axis options and snapping.
 * The floating and dynamic sticks share a typed test for the base that appears under the finger,
 * and the dynamic one has its own test for trailing. UiTestWorld supplies the canvas and the
 * pointer, with positions in screen pixels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "game/core/HoleGameplayEvents.h"
#include "game/hud/joystick/DynamicJoystick.h"
#include "game/hud/joystick/FixedJoystick.h"
#include "game/hud/joystick/FloatingJoystick.h"
#include "game/hud/joystick/JoystickLook.h"
#include "support/UiTestWorld.h"

namespace {

using testing_support::UiTestWorld;

// On a 1080 x 1920 screen (scale 1) the base of the look sits at (540, 384) with a radius of 170 pixels.
constexpr glm::vec2 BaseCentre{540.0f, 384.0f};
constexpr float Radius = game::JoystickLook::BaseDiameter * 0.5f;

// Measures clockwise from straight up, hence sine for x and cosine for y: 0 degrees gives (0,
// distance), 90 gives (distance, 0), and negative angles point left.
glm::vec2 AtAngleFromUp(float degrees, float distance) {
    const float radians = glm::radians(degrees);
    return distance * glm::vec2(std::sin(radians), std::cos(radians));
}

struct StickCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits and
    // underscores.
    const char* name;
    std::function<void(game::Joystick&)> setup;
    // Needs at least one entry: the first is the press, and the last is also where the finger is
    // released.
    std::vector<glm::vec2> finger;  // press, then drags, as offsets from the base's centre
    glm::vec2 expectedAxes;
    // Offset of the handle from the base's centre in pixels, not in axis units.
    glm::vec2 expectedHandle;
};

class StickTest : public ::testing::TestWithParam<StickCase> {};

TEST_P(StickTest, FingerGivesTheExpectedAxesAndHandle) {
    UiTestWorld scene;
    auto& stick = game::JoystickLook::Add<game::FixedJoystick>(scene.world, scene.Root());
    GetParam().setup(stick);
    // Gives the stick a frame to start up before the first press reaches it.
    scene.StepFrames(1);
    scene.Press(BaseCentre + GetParam().finger.front());
    for (size_t i = 1; i < GetParam().finger.size(); ++i) scene.Drag(BaseCentre + GetParam().finger[i]);
    EXPECT_NEAR(stick.Horizontal(), GetParam().expectedAxes.x, 1e-5f);
    EXPECT_NEAR(stick.Vertical(), GetParam().expectedAxes.y, 1e-5f);
    EXPECT_NEAR(stick.handle->AnchoredPosition().x, GetParam().expectedHandle.x, 1e-3f);
    EXPECT_NEAR(stick.handle->AnchoredPosition().y, GetParam().expectedHandle.y, 1e-3f);

    scene.Release(BaseCentre + GetParam().finger.back());
    EXPECT_EQ(stick.Direction(), glm::vec2(0.0f)) << "release zeroes both axes at once";
    EXPECT_EQ(stick.handle->AnchoredPosition(), glm::vec2(0.0f));
}

const auto NoSetup = [](game::Joystick&) {};
const auto BothSnaps = [](game::Joystick& stick) {
    stick.SetSnapX(true);
    stick.SetSnapY(true);
};
// One over the square root of two: each axis of a 45 degree direction of length one.
constexpr float Diagonal = 0.70710678f;

// Offsets are divided by the radius of 170. A finger at (340, 340) gives (2, 2), which is cut to
// length one, 0.7071 on each axis, and with a handle range of 0.5 the handle sits about 60 pixels
// out on each. With a dead zone of 0.2, 34 pixels give exactly 0.2 and count as nothing, while 36
// give 0.212 and pass unscaled. Snapping changes the reported axes only: in those cases the handle
// stays under the finger.
INSTANTIATE_TEST_SUITE_P(
    Cases, StickTest,
    ::testing::Values(
        StickCase{"press_on_the_centre_gives_zero", NoSetup, {{0, 0}}, {0, 0}, {0, 0}},
        StickCase{"drag_beyond_the_radius_is_clamped_to_length_one",
                  [](game::Joystick& stick) { stick.SetHandleRange(-0.5f); },  // stored as 0.5
                  {{10, 0}, {340, 340}},
                  {Diagonal, Diagonal},
                  {Diagonal * Radius * 0.5f, Diagonal * Radius * 0.5f}},
        StickCase{"dead_zone_boundary_counts_as_inside",
                  [](game::Joystick& stick) { stick.SetDeadZone(0.2f); }, {{34, 0}}, {0, 0}, {0, 0}},
        StickCase{"just_past_the_dead_zone_passes_through",
                  [](game::Joystick& stick) { stick.SetDeadZone(0.2f); }, {{36, 0}}, {36 / Radius, 0}, {36, 0}},
        StickCase{"horizontal_axis_option_zeroes_vertical",
                  [](game::Joystick& stick) { stick.SetAxisOptions(game::AxisOptions::Horizontal); },
                  {{85, 85}}, {0.5f, 0}, {85, 0}},
        StickCase{"snap_at_exactly_22_5_degrees_is_outside_the_zero_band", BothSnaps, {AtAngleFromUp(22.5f, 100)},
                  {1, 1}, AtAngleFromUp(22.5f, 100)},
        StickCase{"snap_below_22_5_degrees_zeroes_horizontal", BothSnaps, {AtAngleFromUp(22.4f, 100)}, {0, 1},
                  AtAngleFromUp(22.4f, 100)},
        StickCase{"snap_at_exactly_67_5_degrees_keeps_vertical", BothSnaps, {AtAngleFromUp(67.5f, 100)}, {1, 1},
                  AtAngleFromUp(67.5f, 100)},
        StickCase{"snap_past_67_5_degrees_zeroes_vertical", BothSnaps, {AtAngleFromUp(-67.6f, 100)}, {-1, 0},
                  AtAngleFromUp(-67.6f, 100)},
        StickCase{"single_axis_snap_gives_the_sign",
                  [](game::Joystick& stick) {
                      // Only y is left: -20 / 170 is about -0.12, which snaps to a full -1, while
                      // the handle stays at -20 pixels.
                      stick.SetAxisOptions(game::AxisOptions::Vertical);
                      stick.SetSnapY(true);
                  },
                  {{30, -20}}, {0, -1}, {0, -20}}),
    [](const auto& info) { return std::string(info.param.name); });

class StartedMovingRecorder {
public:
    StartedMovingRecorder() { game::HoleGameplayEvents::OnStartedMoving.Subscribe(this, &StartedMovingRecorder::Count); }
    // The event is static and outlives the recorder, so the subscription has to be removed before
    // the object it points to is gone.
    ~StartedMovingRecorder() {
        game::HoleGameplayEvents::OnStartedMoving.Unsubscribe(this, &StartedMovingRecorder::Count);
    }
    int raised = 0;

private:
    void Count() { ++raised; }
};

template <class T>
class FollowingJoystickTest : public ::testing::Test {};
using FollowingKinds = ::testing::Types<game::FloatingJoystick, game::DynamicJoystick>;
// Runs the tests below once for each listed kind, with the kind as TypeParam.
TYPED_TEST_SUITE(FollowingJoystickTest, FollowingKinds);

TYPED_TEST(FollowingJoystickTest, BaseAppearsUnderTheFingerAndOnlyTheFirstPressStartsTheLevel) {
    StartedMovingRecorder recorder;
    UiTestWorld scene;
    auto& stick = game::JoystickLook::Add<TypeParam>(scene.world, scene.Root());
    scene.StepFrames(1);
    EXPECT_FALSE(stick.background->GetGameObject().ActiveSelf());

    scene.Press({300, 1200});
    EXPECT_TRUE(stick.background->GetGameObject().ActiveSelf());
    EXPECT_EQ(glm::vec2(stick.background->GetTransform().Position()), glm::vec2(300, 1200));
    // The base has moved to the finger, so the press lies on its centre and gives no direction
    // yet.
    EXPECT_EQ(stick.Direction(), glm::vec2(0.0f));
    scene.Drag({300 + Radius * 0.5f, 1200});
    EXPECT_NEAR(stick.Horizontal(), 0.5f, 1e-5f);
    scene.Release({300 + Radius * 0.5f, 1200});
    EXPECT_FALSE(stick.background->GetGameObject().ActiveSelf());

    // A second press on the same stick: the count must stay at one, because the level has already
    // started.
    scene.Press({700, 500});
    scene.Release({700, 500});
    EXPECT_EQ(recorder.raised, 1);
}

TEST(DynamicJoystickTest, BaseTrailsAFingerDraggedPastTheThreshold) {
    UiTestWorld scene;
    auto& stick = game::JoystickLook::Add<game::DynamicJoystick>(scene.world, scene.Root());
    scene.StepFrames(1);
    scene.Press({300, 1200});
    scene.Drag({300 + 3 * Radius, 1200});
    // The finger is three radii out: the base moves two radii along, leaving the finger at the threshold.
    EXPECT_NEAR(stick.background->GetTransform().Position().x, 300 + 2 * Radius, 1e-3f);
    // In numbers: the finger is at 810 and the base at 640, so the offset is 170, one full radius.
    EXPECT_NEAR(stick.Horizontal(), 1.0f, 1e-5f);
}

TEST(JoystickTest, OutsideACanvasLogsTheFixedErrorAndGivesNoInput) {
    UiTestWorld scene;
    engine::GameObject& loose = scene.world.CreateObject("Loose");
    // Same size and centre as the 1080 x 1920 screen, so the absent canvas is what sets this stick
    // apart.
    loose.AddComponent<engine::RectTransform>().SetSizeDelta({1080, 1920});
    loose.GetTransform().SetPosition({540, 960, 0});
    auto& stick = game::JoystickLook::Add<game::FixedJoystick>(scene.world, loose.GetTransform());
    scene.StepFrames(1);
    EXPECT_TRUE(scene.log.Contains(engine::LogLevel::Error, "The Joystick is not placed inside a canvas"));
    // The handlers are called directly, so the stick itself must ignore the input; both points are
    // far from its centre and would otherwise give a direction.
    stick.OnPointerDown({900, 900});
    stick.OnDrag({100, 100});
    EXPECT_EQ(stick.Direction(), glm::vec2(0.0f));
}

}  // namespace
