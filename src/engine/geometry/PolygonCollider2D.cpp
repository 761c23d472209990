/*
 * Stores local-space paths and moves paths 0 and 1 to world space for triangulation; nothing is
 * cached, so each mesh follows the current transform.
 */
#include "engine/geometry/PolygonCollider2D.h"

#include "engine/geometry/PolygonTriangulation.h"
#include "engine/scene/Transform.h"

namespace engine {

void PolygonCollider2D::SetPathCount(int count) { paths.resize(static_cast<std::size_t>(count < 0 ? 0 : count)); }

const std::vector<glm::vec2>& PolygonCollider2D::GetPath(int index) const {
    // Static because a reference to it is returned and must outlive the call.
    static const std::vector<glm::vec2> none;
    return index >= 0 && index < PathCount() ? paths[static_cast<std::size_t>(index)] : none;
}

void PolygonCollider2D::SetPath(int index, std::vector<glm::vec2> points) {
    if (index < 0) return;
    // Only grows: index 3 with one path stored makes four, leaving 1 and 2 empty.
    if (index >= PathCount()) SetPathCount(index + 1);
    paths[static_cast<std::size_t>(index)] = std::move(points);
}

std::vector<glm::vec2> PolygonCollider2D::WorldPath(int index) const {
    const glm::mat4 toWorld = GetTransform().LocalToWorld();
    std::vector<glm::vec2> world;
    // w = 1 lets the translation apply; the resulting z is dropped.
    for (glm::vec2 p : GetPath(index)) world.emplace_back(toWorld * glm::vec4(p, 0.0f, 1.0f));
    return world;
}

TriangleMesh PolygonCollider2D::CreateMesh() const {
    TriangleMesh mesh;
    CreateMesh(mesh);
    return mesh;
}

void PolygonCollider2D::CreateMesh(TriangleMesh& mesh) const {
    const std::vector<glm::vec2> outline = WorldPath(0);
    // Empty when there is no path 1, and the outline is then filled whole.
    const std::vector<glm::vec2> hole = WorldPath(1);
    PolygonTriangulation::Triangulate(outline, hole, mesh);
}

}  // namespace engine
