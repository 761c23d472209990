#pragma once

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class HoleMovement;

// Carries the camera rig along with the hole: each frame, after the hole has moved, the rig is translated by
// the hole's move along the world axes (also when that move is zero). On its first frame it first stands the
// rig over the hole, wherever the level put the hole before play (its start point), so the view is framed
// round it from the start.
class HoleCameraFollow : public engine::Component {
public:
    HoleCameraFollow(const HoleMovement& movement, engine::GameObject& holeCameraParent)
        : movement(movement), holeCameraParent(holeCameraParent) {}

protected:
    void Update(float seconds) override;

private:
    const HoleMovement& movement;
    engine::GameObject& holeCameraParent;
    bool placed = false;
};

}  // namespace game
