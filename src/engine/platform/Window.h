#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

struct WindowSettings {
    std::string title = "Sinkhole";
    int width = 540;   // window points
    int height = 960;  // window points
    bool visible = true;
};

// The SDL window and its OpenGL ES 3.0 context (with depth, stencil and vsync). Opening it also makes the
// context current and sets the Screen's interface column, its origin and the refresh rate. Works on a desktop, on
// a phone and under SDL_VIDEODRIVER=offscreen (Mesa EGL without a display). Only one window exists at a time.
class Window {
public:
    // The window, or null after logging one error line saying what was missing (display, window or context).
    static std::unique_ptr<Window> Open(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Shows the frame drawn since the last call.
    void Present();
    // Fits the game's screen into the drawable (see InterfaceColumn) and reads the display's refresh rate into Screen;
    // call after a resize.
    void UpdateScreen();
    glm::ivec2 DrawableSize() const;
    glm::ivec2 WindowSize() const;  // points: what SDL's mouse coordinates are measured in

private:
    Window(SDL_Window* window, void* context);

    SDL_Window* window;
    void* context;  // SDL_GLContext
};

}  // namespace engine
