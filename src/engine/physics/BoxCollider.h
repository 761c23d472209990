#pragma once

#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace engine {

// A box in the object's local coordinates. Static, it is the solid floor: make it thick (a metre or more) and
// put its top at the floor height, since compound items get no continuous collision detection and a fast
// item must not tunnel through.
class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(glm::vec3 size, glm::vec3 center) : size(size), center(center) {}

    glm::vec3 Size() const { return size; }
    glm::vec3 Center() const { return center; }
    void SetBox(glm::vec3 newSize, glm::vec3 newCenter);

private:
    void AddShapes(ShapeList& shapes) const override;

    glm::vec3 size{1.0f};    // full extents
    glm::vec3 center{0.0f};  // local position of the box centre
};

}  // namespace engine
