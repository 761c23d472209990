#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/geometry/TriangleMesh.h"
#include "engine/scene/Component.h"

namespace engine {

// A 2D area described by closed paths of points, in the local coordinates of its object. The 2D plane is the
// object's x-y plane: a point (px, py) of a path sits at the x and y of its Transform applied to (px, py, 0)
// (WorldPath), so placing, turning (about z) and scaling the object moves the whole shape.
//
// The area it describes is the inside of path 0 without the inside of path 1 (further paths are kept but
// not cut). CreateMesh turns that area into a flat triangle mesh; see PolygonTriangulation for what the
// paths must look like and how odd shapes are handled. Pure data and geometry: it takes no part in the 3D
// physics, and its hooks do nothing.
class PolygonCollider2D : public Component {
public:
    int PathCount() const { return static_cast<int>(paths.size()); }
    // Adds empty paths or drops the last ones.
    void SetPathCount(int count);
    // Points of a path in local coordinates; an empty list for an index out of range.
    const std::vector<glm::vec2>& GetPath(int index) const;
    // Grows the path count when index is past the end; a negative index is ignored.
    void SetPath(int index, std::vector<glm::vec2> points);

    // The points of a path in 2D world coordinates.
    std::vector<glm::vec2> WorldPath(int index) const;

    // The area as a flat mesh in 2D world coordinates, vertices (x, y, 0), wound as PolygonTriangulation
    // says. The overload that takes a mesh reuses its storage.
    TriangleMesh CreateMesh() const;
    void CreateMesh(TriangleMesh& mesh) const;

private:
    std::vector<std::vector<glm::vec2>> paths;
};

}  // namespace engine
