#pragma once

#include <glm/glm.hpp>
#include <span>

#include "engine/geometry/TriangleMesh.h"

namespace engine {

// Triangulates a floor outline with one opening cut out of it into a flat mesh that covers exactly the area
// between the two: vertices are (x, y, 0) in the outline's 2D plane, every triangle is wound clockwise in that
// plane, so that it faces up (+y) once the plane is laid on the floor with 2D y along world z (a rotation of
// +90 degrees about x).
//
// The outline must be convex (a rectangle in practice); the opening must be star-shaped around its centroid
// (a circle-like polygon). Either may be wound either way.
//
// An outline that is an axis-aligned rectangle keeps the fine triangles local: a square patch of PatchScale
// times the opening's radius around it is filled with the rim and rings of the opening's shape with half as
// many points each further out (down to PatchRingPoints), joined to the patch's corners and side
// middles; the rest of the floor is the 3 x 3 grid of rectangles around the patch, two triangles each (three
// to five beside the patch, to share its side middles). A body away from the opening then touches a handful
// of large triangles rather than the slivers a fan out to the floor's edge would give. Where the patch does
// not fit inside the floor it is clipped to it and cut as any other outline, and the grid cells beside it
// take up the vertices it leaves on their shared sides, so the whole stays conforming.
//
// Any other outline is cut as a whole: an opening well inside the outline gets a ring of
// intermediate vertices around it, so the triangles next to the rim are short and well shaped; every sector
// between two rays from the opening's centre through neighbouring rim vertices is then split exactly along
// those rays, which is linear, deterministic and conforming. An opening that touches or crosses the outline is
// clipped to it first and triangulated without the ring. An opening with fewer than three points, or one
// outside the outline, leaves the whole outline; an opening that is not star-shaped is logged and ignored;
// an outline that is not convex is logged and yields an empty mesh.
class PolygonTriangulation {
public:
    static constexpr double RingScale = 2.0;   // ring radius over opening radius, > 1
    static constexpr double RingMaxShare = 0.5;  // at most this share of the way from the rim to the outline
    static constexpr double PatchScale = 5.0;        // half side of the square patch over the opening's radius
    static constexpr double PatchFirstRing = 1.5;    // radius of the patch's first ring over the opening's
    static constexpr double PatchRingGrowth = 1.3;   // radius of each further ring over the one inside it, > 1
    static constexpr std::size_t PatchRingPoints = 16;  // rings are halved down to this many points

    // Writes into mesh, reusing its storage (the floor is re-cut almost every physics step).
    static void Triangulate(std::span<const glm::vec2> outline, std::span<const glm::vec2> hole, TriangleMesh& mesh);
};

}  // namespace engine
