/*
 * Tells the hosting web page about stored files and shown frames, and asks it whether sound may
 * play, through optional functions on Module; outside Emscripten the notices do nothing and sound
 * is allowed.
 */
#include "engine/base/WebPage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__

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

EM_JS(void, sinkhole_frame_shown, (double gameSeconds), {
    if (Module.sinkholeFrame) Module.sinkholeFrame(gameSeconds);
});

void WebPage::FrameShown(double gameSeconds) {
    sinkhole_frame_shown(gameSeconds);
}

bool WebPage::MaySound() {
    // A page without the hook allows sound; only a hook that returns a false value forbids it.
    return EM_ASM_INT({ return !Module.sinkholeMaySound || Module.sinkholeMaySound() ? 1 : 0; }) != 0;
}

#else

void WebPage::PersistFiles() {}
void WebPage::FirstFrameShown() {}
void WebPage::FrameShown(double) {}
bool WebPage::MaySound() { return true; }

#endif

}  // namespace engine
