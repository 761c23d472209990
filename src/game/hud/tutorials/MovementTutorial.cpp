/*
 * Grows the joystick hint in after the pop-up closes and shrinks it away once the player starts
 * moving. Both animations run as value tweens on this component's own object and reach the hint
 * through SetScale, so they are cancelled there and not on the hint.
 */
#include "game/hud/tutorials/MovementTutorial.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/HoleGameplayEvents.h"
#include "game/core/HoleUIEvents.h"
#include "game/core/MyDataValues.h"

namespace game {

using engine::Ease;
using engine::Tween;

void MovementTutorial::OnCreate() {
    if (joystick) joystick->SetActive(false);
}

void MovementTutorial::OnEnable() {
    subscriptions.Add(HoleUIEvents::OnTutorialPopUpContinue, this, &MovementTutorial::ShowMovementTutorial);
    subscriptions.Add(HoleGameplayEvents::OnStartedMoving, this, &MovementTutorial::HideMovementTutorial);
}

void MovementTutorial::ShowMovementTutorial() {
    if (!joystick) return;
    // Scaled to zero before it is activated, so the hint does not flash at its old size.
    joystick->GetTransform().SetLocalScale(glm::vec3(0.0f));
    joystick->SetActive(true);
    Tween::Value(GetGameObject(), 0.0f, 1.0f, MyDataValues::UITransitionTime, [this](float s) { SetScale(s); })
        .SetEase(Ease::OutCubic);
}

void MovementTutorial::HideMovementTutorial() {
    // A hint that never showed (no pop-up on this level) has nothing to hide.
    if (!joystick || !joystick->ActiveSelf()) return;
    // Ends a grow still running when the player moves early; two value tweens would otherwise both
    // write the scale.
    Tween::Cancel(GetGameObject());
    Tween::Value(GetGameObject(), 1.0f, 0.0f, MyDataValues::UITransitionTime, [this](float s) { SetScale(s); })
        .SetEase(Ease::InCubic)
        .OnComplete([this] { joystick->SetActive(false); });
}

// Needs a non-null joystick; both methods that start the tweens return early without one.
void MovementTutorial::SetScale(float scale) {
    joystick->GetTransform().SetLocalScale(glm::vec3(scale));
}

}  // namespace game
