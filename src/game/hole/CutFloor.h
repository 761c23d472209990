#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/geometry/TriangleMesh.h"
#include "engine/scene/Component.h"

namespace engine {
class MeshCollider;
class Transform;
}  // namespace engine

namespace game {

// The one owner of the floor with the hole's opening cut out of it: the floor outline, the opening, the
// triangle mesh and its revision. The mesh collider is fed from it and the floor's look reads it, so both
// show the same opening.
//
// The 2D plane of the cut has the world's x as x and the world's z as y. The opening is the hole outline
// scaled by the hole's scale and moved to the hole's centre, computed straight from the hole's Transform.
//
// A cut is made only when the hole's pose (centre and scale on the floor) differs from the last cut's: a
// still hole costs nothing, however often its Transform is written. Each physics step cuts where the hole is
// and, when the mesh is newer than the collider's, hands it to the collider, so every step simulates against
// the opening where the hole is now. The look may cut between steps (CutAtHole) to draw the opening at the
// pose the rest of the hole is drawn at; the next step then only hands that same mesh to the collider.
class CutFloor : public engine::Component {
public:
    std::vector<glm::vec2>
        floorOutline;  // convex, in the 2D plane; must enclose the play area plus the largest hole
    std::vector<glm::vec2> holeOutline;        // the opening at scale 1 around the hole's centre, star-shaped
    engine::Transform* hole = nullptr;         // whose pose places the opening
    engine::MeshCollider* collider = nullptr;  // the cut floor's physics

    // Cuts the floor at the hole's current pose unless the last cut was made at that pose. True when it cut.
    bool CutAtHole();

    const engine::TriangleMesh& Mesh() const { return mesh; }
    // Counts cuts, so a reader knows when the mesh has changed.
    std::uint64_t Revision() const { return revision; }
    // The opening of the last cut, in the 2D plane.
    const std::vector<glm::vec2>& Opening() const { return opening; }
    // Whether a point of the 2D plane lies inside the opening of the last cut.
    bool OpeningContains(glm::vec2 point) const;

protected:
    void PhysicsStep(float seconds) override;

private:
    engine::TriangleMesh mesh;
    std::vector<glm::vec2> opening;
    std::uint64_t revision = 0;
    std::uint64_t colliderRevision = 0;
    glm::vec2 cutCentre{0.0f};
    glm::vec2 cutScale{0.0f};
};

}  // namespace game
