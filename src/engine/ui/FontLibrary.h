#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/ui/FontAtlas.h"

namespace engine {

// The game font at a few pixel sizes. Text picks the smallest size at least as large as it appears on screen,
// so glyphs are at most halved by filtering (the renderer has no mipmaps) and stay sharp. Atlases open on first
// use. When the font cannot be opened it logs one error line and every request returns null: text then draws
// nothing and the game goes on. TTF_Init needs no video, so this works headless. Every size packs into one
// sheet, twice as wide as an atlas's own (a game's glyphs at all four sizes fill about a quarter of it at its
// tallest), so the UI pass binds one texture for all its text.
class FontLibrary {
public:
    static constexpr const char* DefaultFontPath = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf";
    static constexpr std::array<int, 4> PixelSizes{20, 40, 80, 160};  // pixels per em of the atlases

    explicit FontLibrary(std::string fontPath = DefaultFontPath);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The atlas for text drawn at this many pixels per em, or null without a font.
    FontAtlas* AtlasFor(float pixelsPerEm);
    // Pixels: the shared glyph sheet grows as glyphs arrive, which moves every texture coordinate handed out.
    int SheetHeight() const { return sheet->bitmap->height; }

private:
    std::string fontPath;
    bool ttfReady = false;
    bool failed = false;
    static constexpr int SheetWidth = 2 * FontAtlas::AtlasWidth;  // pixels
    static constexpr int SheetStartHeight = 256;                   // pixels; doubles as glyphs arrive
    std::shared_ptr<FontAtlas::Sheet> sheet;
    std::array<std::unique_ptr<FontAtlas>, PixelSizes.size()> atlases;
};

}  // namespace engine
