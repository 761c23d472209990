/*
 * Keeps one floor mesh up to date for two readers, each of which remembers the last revision it
 * took and so notices a cut whoever asked for it.
 */
#include "game/hole/CutFloor.h"

#include "engine/geometry/PolygonTriangulation.h"
#include "engine/physics/MeshCollider.h"
#include "engine/scene/Transform.h"

namespace game {

bool CutFloor::CutAtHole() {
    if (!hole) return false;
    const glm::vec3 position = hole->Position();
    const glm::vec3 scale = hole->LocalScale();
    const glm::vec2 centre(position.x, position.z);
    const glm::vec2 floorScale(scale.x, scale.z);
    // Revision 0 means nothing has been cut yet, so the initial zero pose is not mistaken for a
    // real one.
    if (revision > 0 && centre == cutCentre && floorScale == cutScale) return false;
    cutCentre = centre;
    cutScale = floorScale;
    opening.resize(holeOutline.size());
    // An outline point (1, 0) at scale 2 around centre (2, 3) lands on (4, 3).
    for (std::size_t i = 0; i < holeOutline.size(); ++i) opening[i] = centre + holeOutline[i] * floorScale;
    engine::PolygonTriangulation::Triangulate(floorOutline, opening, mesh);
    ++revision;
    return true;
}

bool CutFloor::OpeningContains(glm::vec2 point) const {
    bool inside = false;
    for (std::size_t i = 0, j = opening.size() - 1; i < opening.size(); j = i++) {
        const glm::vec2 a = opening[i], b = opening[j];
        // Even-odd rule: each edge crossed towards +x flips the result. The first test rejects
        // level edges, so the division never meets a zero height.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

void CutFloor::PhysicsStep(float) {
    // The result is ignored because the look may have cut since the last step; only the revisions
    // tell whether the collider is behind.
    CutAtHole();
    if (!collider || colliderRevision == revision) return;
    collider->SetMesh(mesh);
    colliderRevision = revision;
}

}  // namespace game
