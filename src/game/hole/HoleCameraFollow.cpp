/*
 * Moves the rig by the hole's latest frame move, after a one-time alignment that leaves the rig's
 * height alone.
 */
#include "game/hole/HoleCameraFollow.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/hole/HoleMovement.h"

namespace game {

void HoleCameraFollow::Update(float) {
    engine::Transform& rig = holeCameraParent.GetTransform();
    if (!placed) {
        placed = true;
        // The hole has already moved this frame, so its move is taken off here and the translate
        // below adds it back.
        const glm::vec3 hole = GetTransform().Position() - movement.FrameMove();
        rig.SetPosition({hole.x, rig.Position().y, hole.z});
    }
    rig.Translate(movement.FrameMove(), engine::Space::World);
}

}  // namespace game
