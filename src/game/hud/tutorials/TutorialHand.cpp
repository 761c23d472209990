/*
 * Starts a looping scale pulse on enable; the loop has no end of its own, so OnDisable cancels it.
 */
#include "game/hud/tutorials/TutorialHand.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace game {

void TutorialHand::OnEnable() {
    engine::Tween::Scale(GetGameObject(), glm::vec3(ScaleAmount), ScaleTime)
        .SetEase(engine::Ease::OutSine)
        .SetLoopPingPong();
}

void TutorialHand::OnDisable() {
    engine::Tween::Cancel(GetGameObject());
}

}  // namespace game
