/*
 * Shows the first tutorial pop-up and closes it on a press. StartTutorial shows everything but the
 * button, which a delayed call brings in; ContinuePress shrinks the parts through SetScale, hides
 * them and then raises the continue event. The closing flag ties the two together.
 */
#include "game/hud/tutorials/CollectTutorial.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/HoleBackendEvents.h"
#include "game/core/HoleUIEvents.h"
#include "game/core/MyDataValues.h"

namespace game {

using engine::Ease;
using engine::Tween;

namespace {
void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void CollectTutorial::OnCreate() {
    SetActive(popUp, false);
    SetActive(button, false);
    SetActive(darkBackground, false);
    SetActive(collectText, false);
}

void CollectTutorial::OnEnable() {
    subscriptions.Add(HoleBackendEvents::OnFirstTutorial, this, &CollectTutorial::StartTutorial);
}

void CollectTutorial::StartTutorial() {
    closing = false;
    SetActive(popUp, true);
    SetActive(darkBackground, true);
    SetActive(collectText, true);
    Tween::DelayedCall(GetGameObject(), ButtonShowDelay, [this] {
        // A press may have begun the shrink during the delay, and the button must not grow back
        // into it.
        if (!button || closing) return;
        button->SetActive(true);
        button->GetTransform().SetLocalScale(glm::vec3(0.0f));
        Tween::Scale(*button, glm::vec3(1.0f), MyDataValues::UITransitionTime).SetEase(Ease::OutBack);
    });
}

void CollectTutorial::ContinuePress() {
    // One press closes the pop-up once: a second tap during the shrink must not raise the event twice.
    if (closing) return;
    closing = true;
    // Stops a grow still in progress, which would otherwise set the button's scale against the
    // shrink below.
    if (button) Tween::Cancel(*button);
    // One value drives all three objects, so they shrink in step; in-back easing first lifts it
    // slightly above 1.
    Tween::Value(GetGameObject(), 1.0f, 0.0f, MyDataValues::UITransitionTime, [this](float scale) { SetScale(scale); })
        .SetEase(Ease::InBack)
        .OnComplete([this] {
            SetActive(popUp, false);
            SetActive(button, false);
            SetActive(collectText, false);
            SetActive(darkBackground, false);
            // Raised last, so listeners find the pop-up and the dark layer already hidden.
            HoleUIEvents::TutorialPopUpContinueEvent();
        });
}

void CollectTutorial::SetScale(float scale) {
    for (engine::GameObject* object : {popUp, button, collectText})
        if (object) object->GetTransform().SetLocalScale(glm::vec3(scale));
}

}  // namespace game
