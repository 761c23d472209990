/*
 * Runs the tick's whole appearance from OnEnable as nested tween callbacks. The last one
 * deactivates the object at scale 0, which leaves it ready for the next activation to play the
 * same sequence from the start.
 */
#include "game/makeover/Tick.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/MyDataValues.h"

namespace game {

using engine::Ease;
using engine::Tween;

void Tick::OnCreate() {
    GetTransform().SetLocalScale(glm::vec3(0.0f));
}

void Tick::OnEnable() {
    Tween::Scale(GetGameObject(), glm::vec3(1.0f), MyDataValues::UITransitionTime)
        .SetEase(Ease::OutCubic)
        .OnComplete([this] {
            Tween::DelayedCall(GetGameObject(), WaitTime, [this] {
                Tween::Scale(GetGameObject(), glm::vec3(0.0f), MyDataValues::UITransitionTime)
                    .SetEase(Ease::InCubic)
                    .OnComplete([this] { GetGameObject().SetActive(false); });
            });
        });
}

}  // namespace game
