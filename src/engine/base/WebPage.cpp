/*
 * Carries calls between the game and the page's JavaScript. Outgoing calls look up a hook on
 * Module and skip it when the page defines none; the page calls in through one exported C
 * function, which runs the stored listener. Outside Emscripten the outgoing calls have empty
 * bodies, so callers need no platform checks.
 */
#include "engine/base/WebPage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {
namespace {

std::function<void()>& SavesReloadedListener() {
    static std::function<void()> listener;
    return listener;
}

}  // namespace

void WebPage::SetSavesReloadedListener(std::function<void()> listener) {
    SavesReloadedListener() = std::move(listener);
}

#ifdef __EMSCRIPTEN__

// C linkage keeps the name unmangled and KEEPALIVE stops the linker dropping a function that no
// C++ code here calls.
extern "C" EMSCRIPTEN_KEEPALIVE void sinkhole_saves_reloaded() {
    // Calling an empty std::function would fail, so a reload without a listener does nothing.
    if (SavesReloadedListener()) SavesReloadedListener()();
}

void WebPage::PersistFiles() {
    EM_ASM({
        if (Module.sinkholePersist) Module.sinkholePersist();
    });
}

void WebPage::FirstFrameShown() {
    EM_ASM({
        if (Module.sinkholeFirstFrame) Module.sinkholeFirstFrame();
    });
}

// The strings arrive as pointers into WebAssembly memory; UTF8ToString copies them into JavaScript
// strings during the call, while the frame still owns them.
EM_JS(void, sinkhole_frame_shown,
      (double gameSeconds, float smallestTextPixels, const char* smallestText, const char* scene, int modal), {
    if (Module.sinkholeFrame)
        Module.sinkholeFrame(gameSeconds, smallestTextPixels, UTF8ToString(smallestText), UTF8ToString(scene),
                             modal != 0);
});

void WebPage::FrameShown(const ShownFrame& frame) {
    sinkhole_frame_shown(frame.gameSeconds, frame.smallestTextPixels, frame.smallestText.c_str(),
                         frame.scene.c_str(), frame.modal ? 1 : 0);
}

bool WebPage::MaySound() {
    // The || binds tighter than ?:, so a page without the hook yields 1.
    return EM_ASM_INT({ return !Module.sinkholeMaySound || Module.sinkholeMaySound() ? 1 : 0; }) != 0;
}

#else

void WebPage::PersistFiles() {}
void WebPage::FirstFrameShown() {}
void WebPage::FrameShown(const ShownFrame&) {}
bool WebPage::MaySound() { return true; }

#endif

}  // namespace engine
