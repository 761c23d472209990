/*
 * Turns a list of primitive parts into one collider's shapes, and refreshes the live shape when
 * the list is replaced.
 */
#include "engine/physics/CompoundCollider.h"

#include "engine/physics/ColliderBody.h"

namespace engine {

void CompoundCollider::SetParts(std::vector<ColliderPart> newParts) {
    parts = std::move(newParts);
    RefreshShape();
}

void CompoundCollider::AddShapes(ShapeList& shapes) const {
    for (const ColliderPart& part : parts) shapes.AddPart(part);
}

}  // namespace engine
