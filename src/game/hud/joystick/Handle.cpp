/*
 * Places the object from the current phase before advancing it, so the first update shows phase 0.
 */
#include "game/hud/joystick/Handle.h"

#include <cmath>

#include "engine/scene/GameObject.h"

namespace game {

void Handle::Update(float seconds) {
    GetTransform().SetLocalPosition(
        {std::cos(time) * XMultiplier, std::sin(2.0f * time) * 0.5f * YMultiplier, 0.0f});
    time += seconds * TimeMultiplier;
}

}  // namespace game
