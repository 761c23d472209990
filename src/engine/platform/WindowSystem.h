#pragma once

#include <SDL_events.h>

#include <glm/vec2.hpp>
#include <optional>
#include <utility>

#include "engine/scene/WorldSystem.h"

namespace engine {

class Input;
class Window;

// Drains SDL's event queue at the start of every frame. Mouse and touch become the one pointer path queued into
// Input (drawable pixels, origin bottom-left, y up), so add this system before Input: then what happened since
// the last frame is latched by Input in this same frame. Resizes update Screen; minimising and restoring the
// window, hiding and showing the page, and the system's background and foreground notices are reported to
// AppLifecycle (window focus is not); and a quit request (window closed, Escape, Ctrl+C) sets QuitRequested for the frame loop to end the
// run. F12 asks for a screenshot, which the frame loop takes once the frame is drawn.
class WindowSystem : public WorldSystem {
public:
    explicit WindowSystem(Window& window) : window(window) {}

    void FrameStart(World& world) override;
    // Drains the queue now: the frame loop calls it before taking the frame's time, so that a return to the
    // foreground is known before the time spent away would be counted.
    void PumpEvents(World& world);
    bool QuitRequested() const { return quitRequested; }
    // True once per press of F12.
    bool TakeScreenshotRequest() { return std::exchange(screenshotRequested, false); }
    // True once after the window regains focus: a loop stalled while another window had it (dragging,
    // a modal) should forget the stall, though focus alone is no return to the foreground.
    bool TakeFocusRegained() { return std::exchange(focusRegained, false); }

    // Handles one event; FrameStart calls it for each polled event (tests feed synthetic ones).
    void HandleEvent(const SDL_Event& event, Input* input);

private:
    void HandleWindowEvent(const SDL_WindowEvent& event);
    glm::vec2 FromWindowPoints(int x, int y) const;
    glm::vec2 FromNormalised(float x, float y) const;

    Window& window;
    std::optional<SDL_FingerID> activeFinger;  // the finger that owns the pointer; other fingers are ignored
    bool mouseDown = false;
    bool quitRequested = false;
    bool screenshotRequested = false;
    bool focusRegained = false;
};

}  // namespace engine
