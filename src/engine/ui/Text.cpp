/*
 * Turns a UTF-8 string into textured quads from a font atlas. PopulateMesh picks the atlas for the
 * on-screen size, breaks the text into lines, places every glyph, and only then emits quads, in up
 * to three passes: shadow, outline, fill. Measuring and breaking work in atlas pixels, placement
 * in reference units, with `scale` converting between them. Placement must finish first because
 * fetching a glyph can enlarge the bitmap that texture coordinates are divided by.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <vector>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

std::u32string DecodeUtf8(const std::string& text) {
    std::u32string result;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        // A byte that cannot start a sequence, or a sequence cut off by the end of the string,
        // becomes one replacement character. Only one byte is skipped, so decoding resumes at the
        // next.
        if (length == 0 || i + static_cast<size_t>(length) > text.size()) {
            result.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead byte; each following byte adds six. For C3 A9 the
        // lead gives 3, and 3 * 64 + 0x29 is 0xE9.
        char32_t codepoint = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (int k = 1; k < length; ++k) codepoint = (codepoint << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        result.push_back(codepoint);
        i += static_cast<size_t>(length);
    }
    return result;
}

// Width of a run in atlas pixels, kerning included.
float MeasureRun(FontAtlas& atlas, std::u32string_view run) {
    float width = 0.0f;
    for (size_t i = 0; i < run.size(); ++i) {
        if (i > 0) width += atlas.Kerning(run[i - 1], run[i]);
        width += atlas.GetGlyph(run[i]).advance;
    }
    return width;
}

// Breaks at "\n", then at the last space that keeps a line within maxWidth (atlas pixels; <= 0: no wrapping).
std::vector<std::u32string> BreakLines(FontAtlas& atlas, const std::u32string& text, float maxWidth) {
    std::vector<std::u32string> lines;
    size_t paragraphStart = 0;
    // The comparison includes the end, so empty text gives one empty line and "a\n" gives "a" and
    // an empty line. Callers can rely on at least one line.
    while (paragraphStart <= text.size()) {
        size_t paragraphEnd = text.find(U'\n', paragraphStart);
        if (paragraphEnd == std::u32string::npos) paragraphEnd = text.size();
        std::u32string_view paragraph(text.data() + paragraphStart, paragraphEnd - paragraphStart);
        while (maxWidth > 0.0f && MeasureRun(atlas, paragraph) > maxWidth) {
            size_t cut = std::u32string_view::npos;
            for (size_t space = paragraph.find(U' '); space != std::u32string_view::npos;
                 space = paragraph.find(U' ', space + 1)) {
                // Stops at the first space whose prefix is too wide, leaving `cut` at the last one
                // that fitted.
                if (MeasureRun(atlas, paragraph.substr(0, space)) > maxWidth) break;
                cut = space;
            }
            if (cut == std::u32string_view::npos || cut == 0) break;  // one long word: let it overflow
            lines.emplace_back(paragraph.substr(0, cut));
            // Drops the space at the break as well: if "one two" fits but "one two three" does
            // not, the cut is 7 and "three" remains.
            paragraph.remove_prefix(cut + 1);
        }
        lines.emplace_back(paragraph);
        paragraphStart = paragraphEnd + 1;
    }
    return lines;
}

}  // namespace

// Labels let presses through to whatever graphic lies beneath, unless this is switched back on.
Text::Text() { raycastTarget = false; }

void Text::PopulateMesh(UiMesh& mesh, const UiMeshContext& context) const {
    const RectTransform* rect = Rect();
    if (!rect || text.empty() || fontSize <= 0.0f || !context.fonts) return;
    FontAtlas* atlas = context.fonts->AtlasFor(fontSize * context.pixelsPerUnit);
    if (!atlas) return;
    const RectTransform::LocalRect area = rect->Rect();
    // A font size of 30 at 1.5 pixels per unit asks for 45 and gets the 80 pixel atlas, so the
    // scale is 0.375 and a 300 unit wide area wraps at 800 atlas pixels.
    const float scale = fontSize / static_cast<float>(atlas->PixelSize());  // units per atlas pixel
    const std::vector<std::u32string> lines = BreakLines(*atlas, DecodeUtf8(text), wrap ? area.size.x / scale : 0.0f);

    const float lineHeight = atlas->LineSkip() * lineSpacing * scale;
    // The first line counts its full ascent and descent, and each further line adds one line
    // height. Descent is negative, so subtracting it adds to the height.
    const float blockHeight =
        (atlas->Ascent() - atlas->Descent()) * scale + lineHeight * static_cast<float>(lines.size() - 1);
    float top = area.Max().y;
    if (verticalAlignment == VerticalAlignment::Middle) top = area.Center().y + blockHeight * 0.5f;
    if (verticalAlignment == VerticalAlignment::Bottom) top = area.min.y + blockHeight;

    struct Placed {
        // Stays valid while later glyphs are added, because an unordered_map does not move its
        // elements when it grows.
        const FontAtlas::Glyph* glyph;
        glm::vec2 pen;
    };
    std::vector<Placed> placed;
    for (size_t lineIndex = 0; lineIndex < lines.size(); ++lineIndex) {
        const std::u32string& line = lines[lineIndex];
        // A single line aligns as though it were as wide as reservedWidthOf, so a growing tail never moves it.
        float width = MeasureRun(*atlas, line) * scale;
        if (lines.size() == 1 && !reservedWidthOf.empty())
            width = std::max(width, MeasureRun(*atlas, DecodeUtf8(reservedWidthOf)) * scale);
        float x = area.min.x;
        if (horizontalAlignment == HorizontalAlignment::Center) x = area.Center().x - width * 0.5f;
        if (horizontalAlignment == HorizontalAlignment::Right) x = area.Max().x - width;
        const float baseline = top - atlas->Ascent() * scale - lineHeight * static_cast<float>(lineIndex);
        for (size_t i = 0; i < line.size(); ++i) {
            if (i > 0) x += atlas->Kerning(line[i - 1], line[i]) * scale;
            const FontAtlas::Glyph& glyph = atlas->GetGlyph(line[i]);
            // Blank glyphs such as spaces need no quad, but their advance below still moves the
            // pen.
            if (glyph.present && glyph.size.x > 0) placed.push_back({&glyph, {x, baseline}});
            x += glyph.advance * scale;
        }
    }

    mesh.texture = atlas->Bitmap();
    // Read after the last GetGlyph call, so the height is the one the bitmap has once all these
    // glyphs are in it.
    const glm::vec2 atlasSize{static_cast<float>(atlas->Bitmap()->width), static_cast<float>(atlas->Bitmap()->height)};
    // Each pass covers the whole text before the next begins, so one letter's outline or shadow
    // never lies over its neighbour's fill.
    const auto addPass = [&](bool outlined, glm::vec2 shift, glm::vec4 passColor) {
        for (const Placed& each : placed) {
            const FontAtlas::Glyph& glyph = *each.glyph;
            const glm::vec2 offset = outlined ? glyph.outlineOffset : glyph.offset;
            const glm::vec2 origin = glm::vec2(outlined ? glyph.outlineOrigin : glyph.origin);
            const glm::vec2 size = glm::vec2(outlined ? glyph.outlineSize : glyph.size);
            const glm::vec2 min = each.pen + shift + offset * scale;
            mesh.AddQuad(min, min + size * scale, origin / atlasSize, (origin + size) / atlasSize, passColor);
        }
    };
    // Fading the text fades its decorations too: a shadow alpha of 0.5 under a text alpha of 0.5
    // draws at 0.25.
    const auto withAlpha = [&](glm::vec4 passColor) { return glm::vec4(glm::vec3(passColor), passColor.a * color.a); };
    // With an outline on, the shadow uses the outlined shape so that it matches the silhouette
    // above it. Its offset is in multiples of the font size.
    if (shadow) addPass(outline, shadowOffset * fontSize, withAlpha(shadowColor));
    if (outline) addPass(true, glm::vec2(0.0f), withAlpha(outlineColor));
    addPass(false, glm::vec2(0.0f), color);
}

}  // namespace engine
