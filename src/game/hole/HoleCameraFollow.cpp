/*
 * Adds the hole's frame move to the rig, unbent by the rig's own rotation.
 */
#include "game/hole/HoleCameraFollow.h"

#include "engine/scene/GameObject.h"
#include "game/hole/HoleMovement.h"

namespace game {

void HoleCameraFollow::Update(float) {
    holeCameraParent.GetTransform().Translate(movement.FrameMove(), engine::Space::World);
}

}  // namespace game
