/*
 * Opens one atlas per pixel size on demand, all packing into the sheet made in the constructor. A
 * request picks a size, starts SDL2_ttf if it is not yet running, then opens the atlas; either
 * step failing sets a latch that ends all later attempts.
 */
#include "engine/ui/FontLibrary.h"

#include "engine/base/Log.h"

namespace engine {

FontLibrary::FontLibrary(std::string fontPath)
    : fontPath(std::move(fontPath)), sheet(std::make_shared<FontAtlas::Sheet>(SheetWidth, SheetStartHeight)) {}

FontLibrary::~FontLibrary() {
    // Members are destroyed after this body, so without the loop the atlases would still hold
    // their fonts when TTF_Quit runs.
    for (auto& atlas : atlases) atlas.reset();
    if (ttfReady) TTF_Quit();
}

FontAtlas* FontLibrary::AtlasFor(float pixelsPerEm) {
    if (failed) return nullptr;
    // A request for 50 passes 20 and 40 and stops at 80; one for 300 stays on the last size, 160.
    size_t index = 0;
    while (index + 1 < PixelSizes.size() && static_cast<float>(PixelSizes[index]) < pixelsPerEm) ++index;
    if (atlases[index]) return atlases[index].get();
    if (!ttfReady) {
        if (TTF_Init() != 0) {
            Log::Error("UI text disabled: SDL2_ttf failed to start ({}); text labels draw nothing", TTF_GetError());
            failed = true;
            return nullptr;
        }
        ttfReady = true;
    }
    std::string error;
    atlases[index] = FontAtlas::Open(fontPath, PixelSizes[index], error, sheet);
    if (!atlases[index]) {
        Log::Error("UI font missing: cannot open {} ({}); text labels draw nothing (install fonts-league-spartan)",
                   fontPath, error);
        failed = true;
    }
    return atlases[index].get();
}

}  // namespace engine
