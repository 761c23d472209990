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
    if (revision > 0 && centre == cutCentre && floorScale == cutScale) return false;
    cutCentre = centre;
    cutScale = floorScale;
    opening.resize(holeOutline.size());
    for (std::size_t i = 0; i < holeOutline.size(); ++i) opening[i] = centre + holeOutline[i] * floorScale;
    engine::PolygonTriangulation::Triangulate(floorOutline, opening, mesh);
    ++revision;
    return true;
}

void CutFloor::PhysicsStep(float) {
    CutAtHole();
    if (!collider || colliderRevision == revision) return;
    collider->SetMesh(mesh);
    colliderRevision = revision;
}

}  // namespace game
