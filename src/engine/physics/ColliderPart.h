#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

enum class PrimitiveShape { Box, Cylinder, Sphere, Capsule, Cone };

// One primitive of a collider, in the local coordinates of the collider's object (before its scale). The
// same description as an item's look, so the body matches what is drawn.
struct ColliderPart {
    PrimitiveShape shape = PrimitiveShape::Box;
    glm::vec3 center{0.0f};  // local position of the part's centre
    // Full extents. Box: x, y, z. Cylinder, cone, capsule (upright along y): x is the diameter, y the full
    // height. Sphere: x is the diameter.
    glm::vec3 size{1.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine
