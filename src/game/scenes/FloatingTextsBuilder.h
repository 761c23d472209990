#pragma once

#include "engine/scene/World.h"

namespace game {

// The texts that pop at the hole: "+points" with a coin for each item and "SIZE UP!" for each growth. The
// layer is a child of the hole and starts in front of it (towards the camera), below the countdown pill that
// floats beyond the hole, so the texts rise into the space between them and neither hides the other.
class FloatingTextsBuilder {
public:
    static void Build(engine::World& world, engine::GameObject& hole, engine::GameObject& cameraRig);
};

}  // namespace game
