/*
 * Copies the transform into static fields once, so later moves go unseen.
 */
#include "game/makeover/MakeoverHole.h"

#include "engine/scene/Transform.h"

namespace game {

void MakeoverHole::OnCreate() {
    position = GetTransform().Position();
    scale = GetTransform().LocalScale().x;
}

}  // namespace game
