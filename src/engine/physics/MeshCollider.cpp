#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include "engine/physics/ColliderBody.h"
#include "engine/physics/FlatEdgeInfo.h"
#include "engine/scene/Transform.h"

namespace engine {

// One built Bullet mesh. Bullet reads the vertex and index arrays in place, so they live here beside the
// shape, and a rebuild keeps their capacity.
struct MeshShapeData {
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> arrays;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
    std::unique_ptr<btTriangleInfoMap> edges;
    FlatEdgeInfo flatEdges;

    void Build(const TriangleMesh& mesh, const glm::vec3& scale) {
        shape.reset();
        edges.reset();
        arrays.reset();
        vertices.clear();
        indices.clear();
        if (mesh.Empty()) return;
        for (const glm::vec3& v : mesh.vertices) vertices.insert(vertices.end(), {v.x, v.y, v.z});
        for (std::uint32_t index : mesh.indices) indices.push_back(static_cast<int>(index));
        arrays = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(mesh.TriangleCount()), indices.data(), static_cast<int>(3 * sizeof(int)),
            static_cast<int>(mesh.vertices.size()), vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
        // Scale before the tree and the edge information are built, so neither needs a second pass.
        arrays->setScaling(ToBullet(scale));
        shape = std::make_unique<btBvhTriangleMeshShape>(arrays.get(), true, true);
        edges = std::make_unique<btTriangleInfoMap>();
        if (flatEdges.Generate(mesh, scale, *edges)) shape->setTriangleInfoMap(edges.get());
        else btGenerateInternalEdgeInfo(shape.get(), edges.get());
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
