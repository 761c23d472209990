/*
 * Stores triangles as vertices plus an index list and cuts such meshes to convex regions. Builders
 * add vertices first and pass the returned indices to AddTriangle. ClipMesh takes each triangle
 * through the half-planes in turn and fans what remains into the output.
 */
#include "engine/ui/UiMesh.h"

namespace engine {

// Releases the texture but keeps the vectors' capacity, so a mesh reused for many widgets seldom
// reallocates.
void UiMesh::Clear() {
    texture.reset();
    vertices.clear();
    indices.clear();
}

std::uint32_t UiMesh::AddVertex(glm::vec2 position, glm::vec4 color, glm::vec2 uv) {
    vertices.push_back({position, uv, color});
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void UiMesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
}

void UiMesh::AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color) {
    const std::uint32_t a = AddVertex(min, color, uvMin);
    const std::uint32_t b = AddVertex({max.x, min.y}, color, {uvMax.x, uvMin.y});
    const std::uint32_t c = AddVertex(max, color, uvMax);
    const std::uint32_t d = AddVertex({min.x, max.y}, color, {uvMin.x, uvMax.y});
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

namespace {

UiVertex Lerp(const UiVertex& a, const UiVertex& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), glm::mix(a.color, b.color, t)};
}

// Sutherland-Hodgman against one half-plane; polygon sizes stay tiny (a triangle cut by a few planes).
void ClipPolygon(const std::vector<UiVertex>& polygon, const HalfPlane& plane, std::vector<UiVertex>& out) {
    out.clear();
    const size_t count = polygon.size();
    for (size_t i = 0; i < count; ++i) {
        const UiVertex& current = polygon[i];
        const UiVertex& next = polygon[(i + 1) % count];
        const float currentDistance = plane.Distance(current.position);
        const float nextDistance = plane.Distance(next.position);
        if (currentDistance >= 0.0f) out.push_back(current);
        // The ends lie on different sides, so the divisor cannot be zero: distances 3 and -1 give
        // t = 3 / 4.
        if ((currentDistance >= 0.0f) != (nextDistance >= 0.0f))
            out.push_back(Lerp(current, next, currentDistance / (currentDistance - nextDistance)));
    }
}

}  // namespace

// out must be a different mesh from in, because it grows while in is being read. Corners shared by
// input triangles are duplicated.
void ClipMesh(const UiMesh& in, std::span<const HalfPlane> region, UiMesh& out) {
    std::vector<UiVertex> polygon;
    std::vector<UiVertex> clipped;
    for (size_t i = 0; i + 2 < in.indices.size(); i += 3) {
        polygon = {in.vertices[in.indices[i]], in.vertices[in.indices[i + 1]], in.vertices[in.indices[i + 2]]};
        for (const HalfPlane& plane : region) {
            ClipPolygon(polygon, plane, clipped);
            polygon.swap(clipped);
            if (polygon.size() < 3) break;
        }
        if (polygon.size() < 3) continue;
        const auto first = static_cast<std::uint32_t>(out.vertices.size());
        for (const UiVertex& vertex : polygon) out.vertices.push_back(vertex);
        // A clipped triangle stays convex, so a fan from its first corner covers it: five corners
        // give three triangles.
        for (std::uint32_t k = 1; k + 1 < polygon.size(); ++k) out.AddTriangle(first, first + k, first + k + 1);
    }
}

}  // namespace engine
