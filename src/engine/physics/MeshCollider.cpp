#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include "engine/physics/ColliderBody.h"
#include "engine/physics/FlatEdgeInfo.h"
#include "engine/scene/Transform.h"

namespace engine {

// One built Bullet mesh. Bullet reads the vertex and index arrays in place, so they live here beside the
// shape, and a rebuild keeps their capacity.
//
// The floor is re-cut nearly every step, so the build is kept lean. The edge information comes from
// FlatEdgeInfo. The mesh's bounds are handed to Bullet (setPremadeAabb), which would otherwise find them by
// six searches over every triangle. The tree is Bullet's plain one, not its default quantized one: for the
// cut floor's 260 triangles the quantized build costs about 80 us against about 30 us. Rejected: refitting
// the quantized tree when only the vertices moved (nearly every step; about 40 us a re-cut on average), as
// every step in which a ray from the opening passes an outline corner renumbers the triangles and needs the
// full quantized build, about 120 us; and Bullet cannot refit the plain tree at all. So the plain tree is built
// anew each time, but into the same tree object: a shape's own tree would allocate and zero its node arrays at
// every build (a quarter of the tree's cost), while this one keeps them and reserves its leaves once.
class ReusedTree : public btOptimizedBvh {
public:
    void Rebuild(btStridingMeshInterface& arrays, int triangleCount, const btVector3& lowest, const btVector3& highest) {
        m_leafNodes.reserve(triangleCount);
        build(&arrays, false, lowest, highest);
    }
};

struct MeshShapeData {
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> arrays;
    ReusedTree tree;  // the shape's tree, declared first so that it outlives the shape
    std::unique_ptr<btBvhTriangleMeshShape> shape;
    ReusedTriangleInfoMap edges;
    FlatEdgeInfo flatEdges;

    void Build(const TriangleMesh& mesh, const glm::vec3& scale) {
        shape.reset();
        arrays.reset();
        vertices.clear();
        indices.clear();
        if (mesh.Empty()) return;
        btVector3 lowest(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
        btVector3 highest = -lowest;
        for (const glm::vec3& v : mesh.vertices) {
            vertices.insert(vertices.end(), {v.x, v.y, v.z});
            lowest.setMin(ToBullet(v * scale));
            highest.setMax(ToBullet(v * scale));
        }
        for (std::uint32_t index : mesh.indices) indices.push_back(static_cast<int>(index));
        arrays = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(mesh.TriangleCount()), indices.data(), static_cast<int>(3 * sizeof(int)),
            static_cast<int>(mesh.vertices.size()), vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
        // Scale before the tree and the edge information are built, so neither needs a second pass.
        arrays->setScaling(ToBullet(scale));
        arrays->setPremadeAabb(lowest, highest);
        shape = std::make_unique<btBvhTriangleMeshShape>(arrays.get(), false, false);
        tree.Rebuild(*arrays, static_cast<int>(mesh.TriangleCount()), lowest, highest);
        shape->setOptimizedBvh(&tree, ToBullet(scale));
        if (flatEdges.Generate(mesh, scale, edges)) shape->setTriangleInfoMap(&edges);
        else btGenerateInternalEdgeInfo(shape.get(), &edges);
    }
};

MeshCollider::MeshCollider() : current(std::make_unique<MeshShapeData>()), spare(std::make_unique<MeshShapeData>()) {}

// The Bullet object goes (OnDisable) before the shape data it points to.
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(const TriangleMesh& newMesh) {
    mesh.vertices.assign(newMesh.vertices.begin(), newMesh.vertices.end());
    mesh.indices.assign(newMesh.indices.begin(), newMesh.indices.end());
    RefreshShape();
}

void MeshCollider::AddShapes(ShapeList& shapes) const {
    // The shape in use stays intact until the PhysicsWorld has swapped it out; it becomes the spare.
    spare->Build(mesh, GetTransform().LossyScale());
    std::swap(current, spare);
    if (current->shape) shapes.AddBorrowed(current->shape.get());
}

int MeshCollider::ExtraCollisionFlags() const { return btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK; }

}  // namespace engine
