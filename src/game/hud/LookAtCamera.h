#pragma once

#include "engine/scene/Component.h"

namespace game {

// Turns a world-placed display once, on create, so that its forward axis points away from the main camera
// (at the camera's position negated, world up kept up): a world-space canvas then faces the player. It is not
// turned again, which suits a camera that only follows and never turns.
class LookAtCamera : public engine::Component {
protected:
    void OnCreate() override;
};

}  // namespace game
