#include "game/hole/CutFloorLook.h"

#include "engine/render/Mesh.h"
#include "game/hole/HoleMovement.h"

namespace game {

void CutFloorLook::Update(float) {
    if (shownRevision == holeMovement.GeneratedMeshRevision()) return;
    shownRevision = holeMovement.GeneratedMeshRevision();
    const engine::TriangleMesh& cut = holeMovement.GeneratedMesh();
    points.clear();
    for (const glm::vec3& vertex : cut.vertices) points.emplace_back(vertex.x, vertex.y);
    mesh->SetFloorTriangles(points, cut.indices);
}

}  // namespace game
