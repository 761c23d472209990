#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/UiDrawList.h"

namespace engine {

// The triangles of one widget in its own rectangle's space (reference units, pivot at the origin), all drawn
// with one texture (none = plain colour). UiSystem maps the positions to screen pixels.
struct UiMesh {
    std::shared_ptr<const UiBitmap> texture;
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear();
    std::uint32_t AddVertex(glm::vec2 position, glm::vec4 color, glm::vec2 uv = glm::vec2(0.0f));
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color);
};

// Keeps the side of a line where dot(normal, p) + offset >= 0.
struct HalfPlane {
    glm::vec2 normal;
    float offset;
    float Distance(glm::vec2 point) const { return glm::dot(normal, point) + offset; }
};

// Appends to out the parts of in's triangles inside every half-plane (a convex region), interpolating uv and
// colour along cut edges. out must use the same texture.
void ClipMesh(const UiMesh& in, std::span<const HalfPlane> region, UiMesh& out);

}  // namespace engine
