#include "game/hole/HoleArrow.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/GameObject.h"
#include "game/hole/HoleMovement.h"

namespace game {
namespace {

// The signed angle, in degrees, from straight up (0, 1) to the stick's direction: positive to the left.
float ArrowAngle(glm::vec2 stick) {
    const float length = std::sqrt(stick.x * stick.x + stick.y * stick.y);
    if (length < 1e-15f) return 0.0f;
    const float degrees = glm::degrees(std::acos(std::clamp(stick.y / length, -1.0f, 1.0f)));
    return stick.x <= 0.0f ? degrees : -degrees;
}

}  // namespace

void HoleArrow::Update(float) {
    const bool steering = movement.Steering();
    if (holeArrowParent.ActiveSelf() != steering) holeArrowParent.SetActive(steering);
    if (!steering) return;
    holeArrowParent.GetTransform().SetLocalRotation(
        glm::angleAxis(glm::radians(ArrowAngle(movement.Stick())), glm::vec3(0, 0, 1)));
}

}  // namespace game
