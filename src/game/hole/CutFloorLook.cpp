/*
 * Copies the cut mesh into the drawn one when its revision moves on, asking for a cut first so
 * that the comparison already covers this frame's pose.
 */
#include "game/hole/CutFloorLook.h"

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "game/hole/CutFloor.h"

namespace game {

void CutFloorLook::OnCreate() {
    drawn = GetWorld().GetSystem<engine::Renderer>() != nullptr;
}

void CutFloorLook::Update(float) {
    if (!drawn) return;
    cutFloor.CutAtHole();
    if (shownRevision == cutFloor.Revision()) return;
    shownRevision = cutFloor.Revision();
    const engine::TriangleMesh& cut = cutFloor.Mesh();
    points.clear();
    // The 2D plane sits in the vertices' x and y, so z is dropped.
    for (const glm::vec3& vertex : cut.vertices) points.emplace_back(vertex.x, vertex.y);
    mesh->SetFloorTriangles(points, cut.indices);
}

}  // namespace game
