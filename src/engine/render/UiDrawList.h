#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {

// A CPU-side RGBA8 bitmap (glyph atlas, shape masks). The renderer uploads it to a texture and uploads it
// again whenever version changes. Rows run bottom to top, like GL textures.
struct UiBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint64_t version = 1;
};

struct UiVertex {
    glm::vec2 position;  // screen pixels, origin bottom-left
    glm::vec2 uv;        // PlainUv: the colour alone, whatever texture the draw binds
    glm::vec4 color;     // straight (not premultiplied) alpha
};

// Texture coordinates that tell the UI shader to draw the vertex colour without sampling.
inline constexpr glm::vec2 PlainUv{-1.0f, -1.0f};

// One draw: a run of indices into the list's vertices, drawn with one texture (none = plain colour; plain
// triangles inside a textured draw carry PlainUv).
struct UiDrawCommand {
    std::shared_ptr<const UiBitmap> texture;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// The UI of one frame as triangles in back-to-front order. The ui module fills it; the renderer draws it in
// one pass over the 3D scene, with blending and without depth. Consecutive triangles with the same texture
// share one command, and plain-colour triangles join whichever texture comes before or after them, so a frame
// of shapes and labels is one draw per font size in the order they alternate, not one per widget.
struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UiDrawCommand> commands;

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
    // Appends a triangle's indices (relative to baseVertex) under the given texture. The vertices from
    // baseVertex on belong to these triangles: plain ones (no texture) get PlainUv.
    void AddTriangles(const std::shared_ptr<const UiBitmap>& texture, std::uint32_t baseVertex,
                      const std::uint32_t* relativeIndices, std::uint32_t count) {
        if (!texture)
            for (std::size_t v = baseVertex; v < vertices.size(); ++v) vertices[v].uv = PlainUv;
        const bool joins = !commands.empty() && (commands.back().texture == texture || !texture ||
                                                 !commands.back().texture);
        if (!joins) commands.push_back({texture, static_cast<std::uint32_t>(indices.size()), 0});
        else if (!commands.back().texture) commands.back().texture = texture;
        for (std::uint32_t i = 0; i < count; ++i) indices.push_back(baseVertex + relativeIndices[i]);
        commands.back().indexCount += count;
    }
};

}  // namespace engine
