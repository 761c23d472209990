#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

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

// How far the parts reach out from the vertical axis through their object's origin, under the object's scale:
// the radius of the smallest round opening under the origin that the whole object drops through upright. A
// box counts by its corners, not its half width, and a round part by its rim.
float HorizontalReach(const std::vector<ColliderPart>& parts, glm::vec3 scale);

}  // namespace engine
