#include "engine/physics/ColliderBody.h"

#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>

#include <algorithm>
#include <array>
#include <map>

namespace engine {
namespace {

// Bullet finds a box's faces and edges by computing its convex hull and then, in testContainment, probing the
// largest sphere inside it: about 25 us a box, most of a 300-item layout load. The result depends only on
// the half extents (the margin is Bullet's default everywhere here), so it is worked out once per size and
// copied into every later box of that size: the same numbers, so the same contacts, as computing it afresh.
// Item kinds repeat their few part sizes, which keeps the table small. Main thread only, like all physics.
btConvexPolyhedron& BoxFeatures(const btVector3& half) {
    static std::map<std::array<btScalar, 3>, btConvexPolyhedron> features;
    const std::array<btScalar, 3> key{half.x(), half.y(), half.z()};
    auto found = features.find(key);
    if (found == features.end()) {
        btBoxShape box(half);
        box.initializePolyhedralFeatures();
        found = features.emplace(key, *box.getConvexPolyhedron()).first;
    }
    return found->second;
}

}  // namespace

void ShapeList::AddPart(const ColliderPart& part) {
    const glm::vec3 half = glm::max(part.size * 0.5f, glm::vec3(0.001f));
    std::unique_ptr<btCollisionShape> shape;
    switch (part.shape) {
        case PrimitiveShape::Box: {
            // Face clipping against a triangle gives a box its four floor contacts in a single step.
            auto box = std::make_unique<btBoxShape>(ToBullet(half));
            box->setPolyhedralFeatures(BoxFeatures(ToBullet(half)));
            shape = std::move(box);
            break;
        }
        case PrimitiveShape::Cylinder: shape = std::make_unique<btCylinderShape>(btVector3(half.x, half.y, half.x)); break;
        case PrimitiveShape::Sphere: shape = std::make_unique<btSphereShape>(half.x); break;
        case PrimitiveShape::Capsule:
            shape = std::make_unique<btCapsuleShape>(half.x, std::max(part.size.y - part.size.x, 0.0f));
            break;
        case PrimitiveShape::Cone: shape = std::make_unique<btConeShape>(half.x, 2.0f * half.y); break;
    }
    entries.push_back({shape.get(), part.center, glm::normalize(part.rotation)});
    owned.push_back(std::move(shape));
}

}  // namespace engine
