#include "engine/platform/Window.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/platform/InterfaceColumn.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

constexpr float FallbackRefreshRate = 60.0f;  // Hz, when the display reports none or nonsense
constexpr float MinPlausibleRefreshRate = 24.0f;   // Hz
constexpr float MaxPlausibleRefreshRate = 500.0f;  // Hz; the offscreen driver reports tens of thousands

void RequestContextAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);  // the outline pass masks objects in the stencil buffer
#ifdef __EMSCRIPTEN__
    // The page's WebGL context antialiases and the browser resolves it: the renderer draws straight into it.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 4);
#endif
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowSettings& settings) {
    // One pointer path: a touch must not also arrive as a mouse click, nor a click as a touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("Cannot open a window: no display ({})", SDL_GetError());
        return nullptr;
    }
    // An extra, never released reference keeps the GL driver loaded: SDL unloads it with the last window
    // otherwise, and Mesa's start-up allocations then leak from an unloaded library, which no suppression can name.
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        Log::Error("Cannot create an OpenGL ES 3.0 context: no GL driver ({})", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    RequestContextAttributes();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          settings.width, settings.height, flags);
    if (!window) {
        Log::Error("Cannot open a window: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        Log::Error("Cannot create an OpenGL ES 3.0 context: {}", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    if (SDL_GL_SetSwapInterval(1) != 0) Log::Warning("Vsync is not available: {}", SDL_GetError());
    std::unique_ptr<Window> result(new Window(window, context));
    result->UpdateScreen();
    return result;
}

Window::Window(SDL_Window* window, void* context) : window(window), context(context) {}

Window::~Window() {
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Present() { SDL_GL_SwapWindow(window); }

void Window::UpdateScreen() {
    const InterfaceColumn box = InterfaceColumn::Fit(DrawableSize());
    Screen::SetSize(box.size.x, box.size.y);
    Screen::SetOrigin(box.origin.x, box.origin.y);
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window);
    float refreshRate = FallbackRefreshRate;
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 &&
        mode.refresh_rate >= MinPlausibleRefreshRate && mode.refresh_rate <= MaxPlausibleRefreshRate)
        refreshRate = static_cast<float>(mode.refresh_rate);
    Screen::SetRefreshRate(refreshRate);
}

glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::WindowSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

}  // namespace engine
