/*
 * Builds SDL events by hand, feeds them to an engine::WindowSystem and checks what comes out:
 * pointer events in engine::Input, foreground changes heard through AppLifecycle, and flags kept
 * by the system itself. Feed is the usual path: HandleEvent for each event, then FrameStart, and
 * only then are the frame's pointer events read. AppLifecycle and Screen are reached through
 * static calls, so their state is not tied to one fixture; a test that changes them puts them
 * back.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <optional>

#include <vector>

#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/WindowSystem.h"
#include "engine/scene/World.h"
#include "support/GlTestWindow.h"

namespace {

using engine::AppLifecycle;
using Type = engine::Input::PointerEventType;

// SDL counts mouse positions from the window's top left, y down. SDL_TOUCH_MOUSEID in which marks
// a mouse event that SDL made from a touch; 0 is an ordinary mouse here.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// SDL gives touch positions as fractions of the window, 0 to 1 with y down. The fixed touchId puts
// all fingers on one device, so fingerId alone tells them apart.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

class WindowSystemTest : public testing_support::GlTestSuite {
protected:
    std::vector<engine::Input::PointerEvent> Feed(const std::vector<SDL_Event>& events) {
        for (const SDL_Event& event : events) system->HandleEvent(event, &input);
        input.FrameStart(world);
        return input.FrameEvents();
    }

    void SetUp() override {
        GlTestSuite::SetUp();
        // The base SetUp may skip the test; then window is not dereferenced and system stays
        // empty, as gtest does not run the body.
        if (!IsSkipped()) system.emplace(*window);
    }

    engine::World world;
    engine::Input input;
    std::optional<engine::WindowSystem> system;
};

TEST_F(WindowSystemTest, MouseAndTouchBecomeOnePointerInDrawablePixelsWithYUp) {
    const auto events = Feed({
        MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20),
        MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_TOUCH_MOUSEID),  // a mouse made up from a touch: ignored
        Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f),                       // a finger while the mouse is down: ignored
        MouseButton(SDL_MOUSEBUTTONUP, 30, 100),
        Finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f),
        Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f),  // a second finger: ignored
        Finger(SDL_FINGERUP, 8, 0.9f, 0.9f),
        Finger(SDL_FINGERUP, 7, 0.5f, 0.25f),
    });
    const float size = static_cast<float>(Size);
    // A mouse position names a pixel and is moved to its centre before y is flipped: (10, 20)
    // becomes (10.5, Size - 20.5). A finger's fraction is scaled without that half: 0.75 from the
    // top is 0.25 * Size from the bottom.
    const std::vector<std::pair<Type, glm::vec2>> expected{
        {Type::Press, {10.5f, size - 20.5f}},
        {Type::Release, {30.5f, size - 100.5f}},
        {Type::Press, {0.25f * size, 0.25f * size}},
        {Type::Release, {0.5f * size, 0.75f * size}},
    };
    ASSERT_EQ(events.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(events[i].type, expected[i].first) << "event " << i;
        EXPECT_NEAR(events[i].position.x, expected[i].second.x, 1e-3f) << "event " << i;
        EXPECT_NEAR(events[i].position.y, expected[i].second.y, 1e-3f) << "event " << i;
    }
}

SDL_Event AppEvent(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

// Only leaving the player's sight is the background: minimised, a hidden page, the system's notice. Focus moving
// to another window or the address bar is not, so it neither holds the game nor brings an app-open ad.
TEST_F(WindowSystemTest, SightNotFocusDecidesTheForegroundAndQuitStopsTheRun) {
    using State = AppLifecycle::State;
    const struct {
        const char* what;
        std::vector<SDL_Event> events;
        std::vector<State> heard;
    } cases[] = {
        {"focus lost and gained", {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
         {}},
        {"minimised and restored",
         {WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
          WindowEvent(SDL_WINDOWEVENT_RESTORED)},
         {State::Background, State::Foreground}},
        {"page hidden and shown", {WindowEvent(SDL_WINDOWEVENT_HIDDEN), WindowEvent(SDL_WINDOWEVENT_SHOWN)},
         {State::Background, State::Foreground}},
        {"app backgrounded and back",
         {AppEvent(SDL_APP_WILLENTERBACKGROUND), AppEvent(SDL_APP_DIDENTERFOREGROUND)},
         {State::Background, State::Foreground}},
        {"hidden, then minimised, then restored and shown",
         {WindowEvent(SDL_WINDOWEVENT_HIDDEN), WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
          WindowEvent(SDL_WINDOWEVENT_RESTORED), WindowEvent(SDL_WINDOWEVENT_SHOWN)},
         {State::Background, State::Foreground}},
        {"restored from a maximised window", {WindowEvent(SDL_WINDOWEVENT_RESTORED)}, {}},
    };
    // One system serves all the cases, so each must end in the foreground or the next would start
    // from the wrong state. Where hiding and minimising overlap, there are two reasons to be away,
    // yet only one Background and one Foreground may be heard.
    for (const auto& c : cases) {
        std::vector<State> heard;
        const int token = AppLifecycle::AddListener([&heard](State state) { heard.push_back(state); });
        Feed(c.events);
        // The listener writes to heard by reference, so it must be gone before heard leaves scope.
        AppLifecycle::RemoveListener(token);
        EXPECT_EQ(heard, c.heard) << c.what;
        EXPECT_EQ(AppLifecycle::Current(), State::Foreground) << c.what;
    }
    // The FOCUS_GAINED events of the first two cases left a flag set; the first call takes it and
    // the second finds it cleared.
    EXPECT_TRUE(system->TakeFocusRegained()) << "the frame clock is not told of focus regained";
    EXPECT_FALSE(system->TakeFocusRegained());

    EXPECT_FALSE(system->QuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Feed({quit});
    EXPECT_TRUE(system->QuitRequested());
}

TEST_F(WindowSystemTest, EscapeQuitsAndF12AsksForOneScreenshotPerPress) {
    struct Case {
        SDL_Keycode key;
        bool repeat;
        bool quits;
        bool screenshots;
    };
    const Case cases[] = {
        {SDLK_a, false, false, false},
        {SDLK_F12, true, false, false},  // a held key's repeats take no extra pictures
        {SDLK_F12, false, false, true},
        {SDLK_ESCAPE, false, true, false},
    };
    for (const Case& c : cases) {
        // A new system for each case, so a quit or a picture asked for in one cannot show up in
        // the next.
        engine::WindowSystem fresh(*window);
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = c.key;
        key.key.repeat = c.repeat ? 1 : 0;
        fresh.HandleEvent(key, &input);
        EXPECT_EQ(fresh.QuitRequested(), c.quits) << SDL_GetKeyName(c.key);
        EXPECT_EQ(fresh.TakeScreenshotRequest(), c.screenshots) << SDL_GetKeyName(c.key);
        EXPECT_FALSE(fresh.TakeScreenshotRequest()) << "a request is taken once";
    }
}

// In a landscape window the pointer arrives in the interface column's own pixels: its left edge is x = 0.
TEST_F(WindowSystemTest, PointerInALandscapeWindowIsMeasuredFromTheColumnsCorner) {
    const float size = static_cast<float>(Size);
    // The column is half the window wide and starts a quarter in. A finger at 0.5 is at Size / 2
    // in the window, and taking off the origin leaves Size / 4; a finger at 0.25 lands on 0.
    engine::Screen::SetSize(Size / 2, Size);
    engine::Screen::SetOrigin(Size / 4, 0);
    const auto events = Feed({Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f), Finger(SDL_FINGERUP, 3, 0.25f, 0.5f)});
    // Restored before the ASSERT, which returns early on failure and would leave later tests with
    // a column.
    engine::Screen::SetSize(Size, Size);
    engine::Screen::SetOrigin(0, 0);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_NEAR(events[0].position.x, size / 4, 1e-3f) << "the window's middle is the picture's middle";
    EXPECT_NEAR(events[1].position.x, 0.0f, 1e-3f) << "the picture's left edge";
    EXPECT_NEAR(events[0].position.y, size / 2, 1e-3f);
}

}  // namespace
