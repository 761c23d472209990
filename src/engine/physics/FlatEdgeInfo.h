#pragma once

// Bullet-side helper of MeshCollider: included only by the physics sources and their tests.

#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>

#include <glm/glm.hpp>
#include <vector>

#include "engine/geometry/TriangleMesh.h"

namespace engine {

// Bullet's internal-edge information for a mesh that lies flat in its local x-y plane (every vertex has the
// same z), as the cut floor does, written in time linear in the mesh's size.
//
// btGenerateInternalEdgeInfo finds the neighbours of each triangle by querying the BVH with the triangle's
// bounding box and comparing vertex positions with every triangle it returns. On the cut floor that search is
// quadratic in practice: the long triangles from the ring around the opening out to the far floor edges have
// boxes that overlap most of the mesh, and the search took well over half of every re-cut. A flat mesh needs
// none of it: the neighbours come from the shared vertex indices (the TriangleMesh contract), and the values
// are known in advance. Between two coplanar triangles Bullet's angle is exactly zero and the edge is not
// convex; its only other output is the swap flag, set when the neighbour lies folded over the triangle
// instead of beside it (no triangulation makes that, but the flag is kept right). An edge with no neighbour
// keeps Bullet's default (2 pi, no flags) and a triangle with no neighbour at all gets no entry, as from
// Bullet. Degenerate triangles are skipped with Bullet's own test and threshold, so the map matches
// btGenerateInternalEdgeInfo entry for entry (FlatEdgeInfoTest pins that). The one difference: Bullet also
// takes distinct vertices closer than its equal-vertex distance (0.1 mm) as one; here the indices decide
// (PolygonTriangulation keeps its vertices further apart than that).
//
// Rejected: keeping Bullet's generator and only caching its result between re-cuts (the mesh changes every
// step), and skipping the information (boxes then bounce on every inner edge of the floor).
// Bullet's map, emptied without giving back its storage: Bullet's own clear frees every table, and refilling it
// for the next re-cut then grows and rehashes them about eight times over.
class ReusedTriangleInfoMap : public btTriangleInfoMap {
public:
    void Empty();
};

class FlatEdgeInfo {
public:
    // Fills map (emptied first) for the mesh as Bullet sees it, each vertex multiplied by scale. Returns
    // false, with map empty, when the mesh is not flat: then btGenerateInternalEdgeInfo has to do it.
    bool Generate(const TriangleMesh& mesh, glm::vec3 scale, ReusedTriangleInfoMap& map);

private:
    // Triangles around each vertex, kept between calls so a re-cut allocates nothing.
    std::vector<std::size_t> firstAround;  // per vertex, plus one: where its run in around starts
    std::vector<std::size_t> around;
    std::vector<bool> degenerate;
};

}  // namespace engine
