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

void WebPage::FrameShown(double gameSeconds) {
    EM_ASM(
        {
            if (Module.sinkholeFrame) Module.sinkholeFrame($0);
        },
        gameSeconds);
}

bool WebPage::MaySound() {
    return EM_ASM_INT({ return !Module.sinkholeMaySound || Module.sinkholeMaySound() ? 1 : 0; }) != 0;
}

#else

void WebPage::PersistFiles() {}
void WebPage::FirstFrameShown() {}
void WebPage::FrameShown(double) {}
bool WebPage::MaySound() { return true; }

#endif

}  // namespace engine
