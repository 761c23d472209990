#pragma once

#include <memory>

#include "engine/geometry/TriangleMesh.h"
#include "engine/physics/Collider.h"

namespace engine {

struct MeshShapeData;

// A static triangle mesh in the object's local coordinates (its Transform's scale is applied), whose mesh may
// be replaced every physics step: the cut floor. The floor mesh from PolygonTriangulation lies in the 2D
// plane (x, y, 0); rotate this object by +90 degrees about x to lay it on the floor (2D y along world z,
// triangles facing up).
//
// SetMesh takes effect at once and, so that nothing rests on triangles that no longer exist, removes every
// contact point of this collider that no triangle of the new mesh carries (Bullet would otherwise keep holding
// items up with the old manifolds) and wakes each body that lost one. Points still on the floor are kept, so
// items resting near a hole that is re-cut every step keep their warm-started contacts and stay still.
// Going from or to an empty mesh flushes all the collider's contacts and wakes every body on it.
// Each rebuild also generates Bullet's internal-edge information, so bodies slide over the shared edges of
// neighbouring triangles without bumps; that needs meshes without T-junctions, as PolygonTriangulation makes.
// The previous mesh's memory is reused, never leaked. A mesh with no triangles collides with nothing.
class MeshCollider : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    void SetMesh(const TriangleMesh& mesh);
    const TriangleMesh& Mesh() const { return mesh; }

private:
    void AddShapes(ShapeList& shapes) const override;
    int ExtraCollisionFlags() const override;

    TriangleMesh mesh;
    // The shape in use and the one retired by the last swap, whose storage the next build reuses.
    mutable std::unique_ptr<MeshShapeData> current;
    mutable std::unique_ptr<MeshShapeData> spare;
};

}  // namespace engine
