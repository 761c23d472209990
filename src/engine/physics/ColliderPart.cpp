/*
 * Finds how far a set of parts extends sideways from the object's vertical axis: each part's
 * points are rotated, offset, then scaled, and the largest distance wins.
 */
#include "engine/physics/ColliderPart.h"

#include <algorithm>

namespace engine {
namespace {

float Across(glm::vec3 point) {
    return glm::length(glm::vec2(point.x, point.z));
}

float PartReach(const ColliderPart& part, glm::vec3 scale) {
    const glm::vec3 half = part.size * 0.5f;
    if (part.shape == PrimitiveShape::Box) {
        float reach = 0.0f;
        // Any corner can be outermost once rotated; a centred, unrotated 2 by 1 by 2 box reaches
        // about 1.41, not 1.
        for (const float x : {-half.x, half.x})
            for (const float y : {-half.y, half.y})
                for (const float z : {-half.z, half.z})
                    reach = std::max(reach, Across((part.center + part.rotation * glm::vec3(x, y, z)) * scale));
        return reach;
    }
    // Round parts: the rim around each end of the axis (a sphere's two ends are its centre).
    const float radius = half.x * std::max(scale.x, scale.z);
    const glm::vec3 axis = part.shape == PrimitiveShape::Sphere ? glm::vec3(0.0f) : part.rotation * glm::vec3(0, half.y, 0);
    // The radius counts in full whatever the tilt: diameter 1 centred at x = 2, upright and
    // unscaled, gives 2.5.
    return radius + std::max(Across((part.center + axis) * scale), Across((part.center - axis) * scale));
}

}  // namespace

// An empty list yields 0.
float HorizontalReach(const std::vector<ColliderPart>& parts, glm::vec3 scale) {
    float reach = 0.0f;
    for (const ColliderPart& part : parts) reach = std::max(reach, PartReach(part, scale));
    return reach;
}

}  // namespace engine
