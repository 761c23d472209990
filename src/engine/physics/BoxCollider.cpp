/*
 * Hands one unrotated box to the shape list, and has the live shape rebuilt when its size or
 * centre changes.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/ColliderBody.h"

namespace engine {

void BoxCollider::SetBox(glm::vec3 newSize, glm::vec3 newCenter) {
    size = newSize;
    center = newCenter;
    RefreshShape();
}

void BoxCollider::AddShapes(ShapeList& shapes) const {
    shapes.AddPart({PrimitiveShape::Box, center, size, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)});
}

}  // namespace engine
