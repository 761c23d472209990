/*
 * Each click raises the count, rewrites the label and starts a swell tween, whose completion
 * starts the settle tween.
 */
#include "dev/PressCounter.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace dev {

void PressCounter::OnCreate() {
    button->AddClickAction([this] { CountPress(); });
}

void PressCounter::CountPress() {
    ++presses;
    label->text = "PRESSED " + std::to_string(presses);
    engine::GameObject& object = GetGameObject();
    // Drops a pulse still running, so that two tweens don't pull at the same scale. The reset
    // below then lets quick clicks start from 1 instead of from a half-swollen size.
    engine::Tween::Cancel(object);
    object.GetTransform().SetLocalScale(glm::vec3(1.0f));
    engine::Tween::Scale(object, glm::vec3(PulseScale, PulseScale, 1.0f), PulseSeconds * 0.5f)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([this] { Settle(); });
}

void PressCounter::Settle() {
    engine::Tween::Scale(GetGameObject(), glm::vec3(1.0f), PulseSeconds * 0.5f).SetEase(engine::Ease::InSine);
}

}  // namespace dev
