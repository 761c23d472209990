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

bool WebPage::MaySound() {
    return EM_ASM_INT({ return !navigator.userActivation || navigator.userActivation.hasBeenActive ? 1 : 0; }) != 0;
}

#else

void WebPage::PersistFiles() {}
void WebPage::FirstFrameShown() {}
bool WebPage::MaySound() { return true; }

#endif

}  // namespace engine
