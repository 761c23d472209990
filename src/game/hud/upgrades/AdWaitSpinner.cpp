/*
 * Accumulates a z angle from frame time and overwrites the local rotation with it.
 */
#include "game/hud/upgrades/AdWaitSpinner.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Transform.h"

namespace game {

void AdWaitSpinner::Update(float seconds) {
    // fmod keeps the sign, so the angle stays between -360 and 360.
    angleDegrees = std::fmod(angleDegrees + DegreesPerSecond * seconds, 360.0f);
    GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(angleDegrees), glm::vec3(0.0f, 0.0f, 1.0f)));
}

}  // namespace game
