#pragma once

#include <SDL2/SDL_ttf.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/UiDrawList.h"

namespace engine {

// One font at one pixel size, its glyphs rendered by SDL2_ttf on first use into an RGBA bitmap (white,
// coverage in alpha) that grows upward when full. Atlases may share one bitmap (a Sheet): then text of every
// size binds the same texture and the UI draws in one call however its sizes alternate. Each glyph is stored twice: plain, and with an outline of
// OutlinePixels() all round, so outlined text costs no extra texture. Metrics are in pixels at PixelSize(),
// relative to the pen on the baseline, y up.
class FontAtlas {
public:
    struct Glyph {
        bool present = false;     // false: the font has no such glyph, or the atlas is full
        float advance = 0.0f;
        glm::vec2 offset{0.0f};   // lower-left corner of the plain bitmap from the pen
        glm::ivec2 origin{0};     // lower-left corner of the plain bitmap in the atlas
        glm::ivec2 size{0};
        glm::vec2 outlineOffset{0.0f};
        glm::ivec2 outlineOrigin{0};
        glm::ivec2 outlineSize{0};
    };

    // The bitmap and its packing state, shared by the atlases that pack into it.
    struct Sheet {
        explicit Sheet(int width, int height);
        std::shared_ptr<UiBitmap> bitmap;
        glm::ivec2 cursor{Padding};
        int rowHeight = 0;
        bool reportedFull = false;
    };
    static constexpr int AtlasWidth = 1024;       // pixels, of an atlas's own sheet
    static constexpr int MaxAtlasHeight = 4096;   // pixels; beyond this new glyphs draw nothing

    // Null (and TTF's reason in error) when the font file cannot be opened. Without a sheet the atlas makes its
    // own, sized for its pixel size.
    static std::unique_ptr<FontAtlas> Open(const std::string& path, int pixelSize, std::string& error,
                                           std::shared_ptr<Sheet> sheet = nullptr);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    const Glyph& GetGlyph(char32_t codepoint);
    float Kerning(char32_t previous, char32_t next) const;
    int PixelSize() const { return pixelSize; }
    float Ascent() const { return ascent; }
    float Descent() const { return descent; }  // negative: below the baseline
    float LineSkip() const { return lineSkip; }
    float OutlinePixels() const { return static_cast<float>(outlinePixels); }
    const std::shared_ptr<UiBitmap>& Bitmap() const { return sheet->bitmap; }

private:
    static constexpr int Padding = 1;  // pixels between glyphs, so filtering never bleeds

    FontAtlas(TTF_Font* font, int pixelSize, std::shared_ptr<Sheet> sheet);
    Glyph RenderGlyph(char32_t codepoint);
    // Copies the inked part of a rendered glyph into the atlas; returns false when there is no room.
    bool Pack(SDL_Surface* surface, glm::vec2 surfaceTopLeft, glm::vec2& offset, glm::ivec2& origin,
              glm::ivec2& size);

    TTF_Font* font;
    int pixelSize;
    int outlinePixels;
    float ascent;
    float descent;
    float lineSkip;
    std::shared_ptr<Sheet> sheet;
    std::unordered_map<char32_t, Glyph> glyphs;
};

}  // namespace engine
