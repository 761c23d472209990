#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;         // the face normal: every triangle is lit as one flat facet
    glm::vec3 outlineNormal;  // the average of the face normals meeting at this position: the outline's hull
                              // grows along it so that facets stay joined at their edges
};

// A triangle mesh in the low-poly, flat-shaded look: each triangle owns its three vertices. The renderer keeps
// the GPU copy and uploads it again whenever Version changes, so a mesh can be replaced every physics step.
// Meshes are shared through shared_ptr; renderers hold them as shared_ptr<const Mesh>.
class Mesh {
public:
    Mesh() = default;
    // Every three positions form a triangle whose front is the side cross(b - a, c - a) points to.
    explicit Mesh(const std::vector<glm::vec3>& trianglePositions) { SetTriangles(trianglePositions); }

    void SetTriangles(const std::vector<glm::vec3>& trianglePositions);
    // The cut floor: 2D points on the floor plane (2D x to world x, 2D y to world z, at height y) and triangle
    // indices into them; every triangle faces up whatever its 2D winding. Degenerate triangles are dropped.
    void SetFloorTriangles(const std::vector<glm::vec2>& points, const std::vector<std::uint32_t>& indices,
                           float height = 0.0f);

    const std::vector<MeshVertex>& Vertices() const { return vertices; }
    std::uint64_t Version() const { return version; }

private:
    std::vector<MeshVertex> vertices;
    std::uint64_t version = 0;
};

}  // namespace engine
