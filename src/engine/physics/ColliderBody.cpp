#include "engine/physics/ColliderBody.h"

#include <algorithm>

namespace engine {

void ShapeList::AddPart(const ColliderPart& part) {
    const glm::vec3 half = glm::max(part.size * 0.5f, glm::vec3(0.001f));
    std::unique_ptr<btCollisionShape> shape;
    switch (part.shape) {
        case PrimitiveShape::Box: {
            // Face clipping against a triangle gives a box its four floor contacts in a single step.
            auto box = std::make_unique<btBoxShape>(ToBullet(half));
            box->initializePolyhedralFeatures();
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
