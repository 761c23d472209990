/*
 * In an Emscripten build, calls hook functions on the page's Module object, skipping a hook the
 * page has not defined; in other builds does nothing.
 */
#include "engine/platform/WebPage.h"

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

#else

void WebPage::PersistFiles() {}
void WebPage::FirstFrameShown() {}

#endif

}  // namespace engine
