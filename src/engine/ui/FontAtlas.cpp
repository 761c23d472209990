#include "engine/ui/FontAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr float OutlineShare = 0.09f;  // outline thickness as a share of the pixel size: bold, readable labels
constexpr std::uint8_t InkThreshold = 1;  // alpha at or above which a pixel belongs to the glyph

struct InkBox {
    int left, top, right, bottom;  // inclusive, surface rows top to bottom
    bool Empty() const { return right < left; }
};

// SDL_ttf's blended glyphs are 32 bits a pixel; their alpha is read where the surface's format puts it, so no
// conversion (and none of SDL's blitters, which the browser build would carry) is needed.
std::uint8_t AlphaAt(const SDL_Surface* surface, int x, int y) {
    std::uint32_t pixel;
    std::memcpy(&pixel, static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4, sizeof pixel);
    return static_cast<std::uint8_t>((pixel & surface->format->Amask) >> surface->format->Ashift);
}

bool IsReadable(const SDL_Surface* surface) {
    return surface && surface->format->BytesPerPixel == 4 && surface->format->Amask != 0;
}

InkBox FindInk(const SDL_Surface* surface) {
    InkBox box{surface->w, surface->h, -1, -1};
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (AlphaAt(surface, x, y) < InkThreshold) continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

}  // namespace

FontAtlas::Sheet::Sheet(int width, int height) : bitmap(std::make_shared<UiBitmap>()) {
    bitmap->width = width;
    bitmap->height = height;
    // Zero alpha everywhere: unused texels and the padding between glyphs stay transparent.
    bitmap->rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
}

// Returns null and fills error when the font cannot be opened. Otherwise the returned atlas owns
// the font and closes it in its destructor, while the sheet is shared and may outlive it.
std::unique_ptr<FontAtlas> FontAtlas::Open(const std::string& path, int pixelSize, std::string& error,
                                           std::shared_ptr<Sheet> sheet) {
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) {
        error = TTF_GetError();
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // A 4 px font starts at 64 rows and a 40 px one at 320, unless MaxAtlasHeight is lower; Pack
    // grows the sheet when needed.
    if (!sheet) sheet = std::make_shared<Sheet>(AtlasWidth, std::clamp(pixelSize * 8, 64, MaxAtlasHeight));
    return std::unique_ptr<FontAtlas>(new FontAtlas(font, pixelSize, std::move(sheet)));
}

FontAtlas::FontAtlas(TTF_Font* font, int pixelSize, std::shared_ptr<Sheet> sheet)
    : font(font),
      pixelSize(pixelSize),
      outlinePixels(std::max(1, static_cast<int>(std::lround(pixelSize * OutlineShare)))),
      ascent(static_cast<float>(TTF_FontAscent(font))),
      descent(static_cast<float>(TTF_FontDescent(font))),
      lineSkip(static_cast<float>(TTF_FontLineSkip(font))),
      sheet(std::move(sheet)) {}

FontAtlas::~FontAtlas() { TTF_CloseFont(font); }

float FontAtlas::Kerning(char32_t previous, char32_t next) const {
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font, previous, next));
}

const FontAtlas::Glyph& FontAtlas::GetGlyph(char32_t codepoint) {
    const auto found = glyphs.find(codepoint);
    if (found != glyphs.end()) return found->second;
    // Failed glyphs are cached as well, so a character the font lacks or the sheet cannot hold is
    // not rendered again on each request.
    return glyphs.emplace(codepoint, RenderGlyph(codepoint)).first->second;
}

FontAtlas::Glyph FontAtlas::RenderGlyph(char32_t codepoint) {
    Glyph glyph;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (!TTF_GlyphIsProvided32(font, codepoint) ||
        TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0)
        return glyph;
    glyph.advance = static_cast<float>(advance);
    // SDL_ttf puts a glyph's surface left edge at the pen (or at its overhang left of the pen) and its top
    // at the ascent line; the outlined surface grows by the outline on every side.
    const glm::vec2 surfaceTopLeft{static_cast<float>(std::min(0, minX)), ascent};
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, codepoint, white);
    TTF_SetFontOutline(font, outlinePixels);
    SDL_Surface* outlined = TTF_RenderGlyph32_Blended(font, codepoint, white);
    TTF_SetFontOutline(font, 0);
    const float grow = static_cast<float>(outlinePixels);
    glyph.present = IsReadable(rendered) && IsReadable(outlined) &&
                    Pack(rendered, surfaceTopLeft, glyph.offset, glyph.origin, glyph.size) &&
                    Pack(outlined, surfaceTopLeft + glm::vec2(-grow, grow), glyph.outlineOffset, glyph.outlineOrigin,
                         glyph.outlineSize);
    for (SDL_Surface* surface : {rendered, outlined})
        if (surface) SDL_FreeSurface(surface);
    return glyph;
}

bool FontAtlas::Pack(SDL_Surface* surface, glm::vec2 surfaceTopLeft, glm::vec2& offset, glm::ivec2& origin,
                     glm::ivec2& size) {
    const InkBox ink = FindInk(surface);
    if (ink.Empty()) {
        size = glm::ivec2(0);
        return true;  // a space: nothing to draw, still a valid glyph
    }
    size = {ink.right - ink.left + 1, ink.bottom - ink.top + 1};
    UiBitmap* bitmap = sheet->bitmap.get();
    glm::ivec2& cursor = sheet->cursor;
    int& rowHeight = sheet->rowHeight;
    if (size.x + 2 * Padding > bitmap->width) return false;
    if (cursor.x + size.x + Padding > bitmap->width) {
        cursor = {Padding, cursor.y + rowHeight + Padding};
        rowHeight = 0;
    }
    while (cursor.y + size.y + Padding > bitmap->height) {
        if (bitmap->height >= MaxAtlasHeight) {
            if (!sheet->reportedFull)
                Log::Warning("Font atlas at {} px is full; further glyphs draw nothing", pixelSize);
            sheet->reportedFull = true;
            return false;
        }
        bitmap->height = std::min(bitmap->height * 2, MaxAtlasHeight);
        bitmap->rgba.resize(static_cast<size_t>(bitmap->width) * bitmap->height * 4, 0);
    }
    origin = cursor;
    // Atlas rows run bottom to top: the glyph's bottom row goes to origin.y.
    for (int row = 0; row < size.y; ++row) {
        const int sourceY = ink.bottom - row;
        for (int column = 0; column < size.x; ++column) {
            const std::uint8_t alpha = AlphaAt(surface, ink.left + column, sourceY);
            std::uint8_t* texel = &bitmap->rgba[(static_cast<size_t>(origin.y + row) * bitmap->width + origin.x +
                                                 column) * 4];
            texel[0] = texel[1] = texel[2] = 255;
            texel[3] = alpha;
        }
    }
    offset = {surfaceTopLeft.x + static_cast<float>(ink.left), surfaceTopLeft.y - static_cast<float>(ink.bottom + 1)};
    cursor.x += size.x + Padding;
    rowHeight = std::max(rowHeight, size.y);
    ++bitmap->version;
    return true;
}

}  // namespace engine
