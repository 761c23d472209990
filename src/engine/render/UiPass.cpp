/*
 * Turns a list of UI triangles into GL draws over what the framebuffer already holds. Draw frees
 * the textures of bitmaps that have died, checks the indices, streams both arrays into buffers the
 * constructor made, then walks the commands, with TextureFor finding or refreshing the texture to
 * bind. Construction, drawing and destruction need the GL context current. Draw leaves depth
 * testing and face culling off, so 3D drawing that follows has to enable them itself.
 */
#include "engine/render/UiPass.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace engine {
namespace {

// Shifts a pixel position by the origin, then maps it to clip space. With a viewport 800 wide and
// an origin of 200, x = 200 gives 400 / 800 * 2 - 1 = 0, the middle.
const char* const VertexSource = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uViewport;
uniform vec2 uOrigin;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4((aPosition + uOrigin) / uViewport * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The uv is interpolated, so a triangle needs PlainUv at all three corners or at none; a mix would
// switch between sampling and plain colour inside it.
const char* const FragmentSource = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
// Plain-colour triangles share a draw with textured ones: their coordinates lie below zero.
void main() { fragColor = (vUv.x < 0.0 ? vec4(1.0) : texture(uTexture, vUv)) * vColor; }
)";

unsigned CreateTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

// A texture whose storage already has the bitmap's size is written in place: a glyph atlas changes each time
// a new glyph appears, and new storage every time would leave the driver holding the old one meanwhile.
void Upload(unsigned id, int width, int height, const std::uint8_t* rgba, bool sameSize = false) {
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (sameSize) glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    else glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

// An upload reads width * height * 4 bytes, so a 2 by 3 bitmap must hold exactly 24. Signs are
// checked before the casts, which would make a negative size huge.
bool IsWellFormed(const UiBitmap& bitmap) {
    return bitmap.width > 0 && bitmap.height > 0 &&
           bitmap.rgba.size() == static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height) * 4;
}

}  // namespace

UiPass::UiPass() : shader("ui", VertexSource, FragmentSource) {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // The vertex array records this binding, so Draw gets the index buffer back by binding the
    // vertex array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);

    whiteTexture = CreateTexture();
    const std::uint8_t white[4] = {255, 255, 255, 255};
    Upload(whiteTexture, 1, 1, white);
}

UiPass::~UiPass() {
    for (const auto& [key, texture] : textures) glDeleteTextures(1, &texture.id);
    glDeleteTextures(1, &whiteTexture);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

unsigned UiPass::TextureFor(const std::shared_ptr<const UiBitmap>& bitmap) {
    if (!bitmap) return whiteTexture;
    if (!IsWellFormed(*bitmap)) return 0;
    Texture& texture = textures[bitmap.get()];
    // A later bitmap can reuse a freed one's address, so the weak pointer has to confirm the
    // entry. A fresh entry fails the same test and gets its texture here.
    if (texture.bitmap.lock() != bitmap) {
        if (!texture.id) texture.id = CreateTexture();
        texture.bitmap = bitmap;
        texture.version.reset();
    }
    // An empty version differs from any number, so a new entry uploads and allocates. Later, going
    // from version 1 to 2 at the same size rewrites in place, while a changed size allocates
    // again.
    if (texture.version != bitmap->version) {
        const glm::ivec2 size(bitmap->width, bitmap->height);
        Upload(texture.id, size.x, size.y, bitmap->rgba.data(), texture.version && texture.size == size);
        texture.version = bitmap->version;
        texture.size = size;
    }
    return texture.id;
}

void UiPass::SweepTextures() {
    std::erase_if(textures, [](const auto& item) {
        if (!item.second.bitmap.expired()) return false;
        glDeleteTextures(1, &item.second.id);
        return true;
    });
}

void UiPass::Draw(const UiDrawList& list, glm::ivec2 viewport, glm::ivec2 origin, RenderStats& stats) {
    // Comes before the early returns, so that textures are freed even in frames without UI.
    SweepTextures();
    if (list.commands.empty() || list.vertices.empty()) return;
    // An index past the vertices would make the driver read outside the buffer.
    for (const std::uint32_t index : list.indices)
        if (index >= list.vertices.size()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The alpha channel takes the source whole so that coverage adds up: 0.5 over 0.5 gives 0.5 +
    // 0.5 * 0.5 = 0.75, where a source factor of alpha would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    shader.Use();
    glUniform2f(shader.Uniform("uViewport"), static_cast<float>(viewport.x), static_cast<float>(viewport.y));
    glUniform2f(shader.Uniform("uOrigin"), static_cast<float>(origin.x), static_cast<float>(origin.y));
    glUniform1i(shader.Uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);

    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    vertexStorage.Upload(GL_ARRAY_BUFFER, list.vertices.data(), list.vertices.size() * sizeof(UiVertex));
    indexStorage.Upload(GL_ELEMENT_ARRAY_BUFFER, list.indices.data(), list.indices.size() * sizeof(std::uint32_t));
    for (const UiDrawCommand& command : list.commands) {
        if (command.indexCount == 0 || command.firstIndex + command.indexCount > list.indices.size()) continue;
        const unsigned texture = TextureFor(command.texture);
        if (!texture) continue;
        glBindTexture(GL_TEXTURE_2D, texture);
        // The last argument is a byte offset into the bound index buffer: firstIndex 6 becomes 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<size_t>(command.firstIndex) * sizeof(std::uint32_t)));
        ++stats.drawCalls;
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

}  // namespace engine
