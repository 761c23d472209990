#include "engine/platform/WindowSystem.h"

#include <SDL.h>

#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/scene/World.h"

namespace engine {

void WindowSystem::FrameStart(World& world) {
    PumpEvents(world);
}

void WindowSystem::PumpEvents(World& world) {
    Input* input = world.GetSystem<Input>();
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event, input);
}

void WindowSystem::HandleEvent(const SDL_Event& event, Input* input) {
    switch (event.type) {
        case SDL_QUIT:
            quitRequested = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            break;
        case SDL_KEYDOWN:
            if (event.key.repeat) break;
            if (event.key.keysym.sym == SDLK_ESCAPE) quitRequested = true;
            if (event.key.keysym.sym == SDLK_F12) screenshotRequested = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            AppLifecycle::Report(AppLifecycle::State::Background);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            AppLifecycle::Report(AppLifecycle::State::Foreground);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // The hints turn synthesized mice off; the id check keeps a driver that ignores them from doubling.
            if (!input || event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            if (activeFinger) break;
            mouseDown = true;
            input->QueuePress(FromWindowPoints(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (!input || event.motion.which == SDL_TOUCH_MOUSEID || activeFinger) break;
            input->QueueMove(FromWindowPoints(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (!input || event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            if (!mouseDown) break;
            mouseDown = false;
            input->QueueRelease(FromWindowPoints(event.button.x, event.button.y));
            break;
        case SDL_FINGERDOWN:
            if (!input || activeFinger || mouseDown || event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            activeFinger = event.tfinger.fingerId;
            input->QueuePress(FromNormalised(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            if (!input || activeFinger != event.tfinger.fingerId) break;
            input->QueueMove(FromNormalised(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (!input || activeFinger != event.tfinger.fingerId) break;
            activeFinger.reset();
            input->QueueRelease(FromNormalised(event.tfinger.x, event.tfinger.y));
            break;
        default:
            break;
    }
}

void WindowSystem::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            window.UpdateScreen();
            break;
        // Out of sight is the background: minimised, or (in the browser, where SDL turns the page's
        // visibilitychange into these) a hidden page. Focus is not: clicking the address bar or another window
        // leaves the game in view, and must neither hold it nor count as a return for the app-open ad.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            AppLifecycle::Report(AppLifecycle::State::Background);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            AppLifecycle::Report(AppLifecycle::State::Foreground);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focusRegained = true;
            break;
        default:
            break;
    }
}

glm::vec2 WindowSystem::FromWindowPoints(int x, int y) const {
    // Mouse coordinates are window points with y down; the game wants drawable pixels with y up.
    const glm::ivec2 points = window.WindowSize();
    if (points.x <= 0 || points.y <= 0) return {0.0f, 0.0f};
    return FromNormalised((static_cast<float>(x) + 0.5f) / static_cast<float>(points.x),
                          (static_cast<float>(y) + 0.5f) / static_cast<float>(points.y));
}

glm::vec2 WindowSystem::FromNormalised(float x, float y) const {
    // Normalised over the whole drawable; the interface's column may be a strip of it.
    const glm::vec2 drawable = window.DrawableSize();
    return {x * drawable.x - static_cast<float>(Screen::OriginX()),
            (1.0f - y) * drawable.y - static_cast<float>(Screen::OriginY())};
}

}  // namespace engine
