#pragma once

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class HoleMovement;

// Carries the camera rig along with the hole: each frame, after the hole has moved, the rig is translated by
// the hole's move along the world axes (also when that move is zero).
class HoleCameraFollow : public engine::Component {
public:
    HoleCameraFollow(const HoleMovement& movement, engine::GameObject& holeCameraParent)
        : movement(movement), holeCameraParent(holeCameraParent) {}

protected:
    void Update(float seconds) override;

private:
    const HoleMovement& movement;
    engine::GameObject& holeCameraParent;
};

}  // namespace game
