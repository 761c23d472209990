#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderPart.h"

namespace engine {

// A collider made of primitives (box, cylinder, sphere, capsule, cone) at local offsets: an item's body built
// from the same parts as its look.
class CompoundCollider : public Collider {
public:
    CompoundCollider() = default;
    explicit CompoundCollider(std::vector<ColliderPart> parts) : parts(std::move(parts)) {}

    const std::vector<ColliderPart>& Parts() const { return parts; }
    void SetParts(std::vector<ColliderPart> newParts);

private:
    void AddShapes(ShapeList& shapes) const override;

    std::vector<ColliderPart> parts;
};

}  // namespace engine
