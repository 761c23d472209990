#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include <glm/glm.hpp>

#include "engine/render/RenderStats.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/StreamedBuffer.h"
#include "engine/render/UiDrawList.h"

namespace engine {

// Draws the frame's UiDrawList over the 3D scene: alpha blended, no depth test, one draw call per command.
// Bitmaps are uploaded to textures on first use and again whenever their version changes; the textures of
// bitmaps that no longer exist are freed. Commands whose bitmap's pixel count does not match its size are skipped, and a list with
// an index past its vertices is not drawn.
class UiPass {
public:
    UiPass();
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    bool IsValid() const { return shader.IsValid(); }
    // viewport: the surface's pixels; origin: where the interface's own coordinates start on it, so that a
    // landscape window's portrait column sits in its middle and a shape past the column still shows.
    void Draw(const UiDrawList& list, glm::ivec2 viewport, glm::ivec2 origin, RenderStats& stats);

private:
    struct Texture {
        std::weak_ptr<const UiBitmap> bitmap;
        unsigned id = 0;
        std::optional<std::uint64_t> version;  // of the bitmap last uploaded
        glm::ivec2 size{0};                    // of the texture's storage
    };

    // The texture to draw a command with, or 0 when its bitmap is malformed.
    unsigned TextureFor(const std::shared_ptr<const UiBitmap>& bitmap);
    void SweepTextures();

    ShaderProgram shader;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    StreamedBuffer vertexStorage;
    StreamedBuffer indexStorage;
    unsigned whiteTexture = 0;  // for commands without a bitmap: plain vertex colour
    std::unordered_map<const UiBitmap*, Texture> textures;
};

}  // namespace engine
