#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

// An indexed triangle list: what the polygon triangulation produces, what a MeshCollider takes and what a
// renderer draws. Three indices per triangle; neighbouring triangles share vertex indices (no T-junctions).
struct TriangleMesh {
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices;

    std::size_t TriangleCount() const { return indices.size() / 3; }
    bool Empty() const { return indices.empty(); }
    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

}  // namespace engine
