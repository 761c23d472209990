/*
 * Runs the curtain as a chain of timed steps on this object, each started from the callback of the
 * one before, with the scene load as the last. OnStart has to measure the screen height first,
 * because both slides use it as their travel.
 */
#include "game/flow/SceneTransition.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GeneralEvents.h"

namespace game {

using engine::Ease;
using engine::Tween;

void SceneTransition::OnEnable() {
    subscriptions.Add(GeneralEvents::OnSceneFinish, this, &SceneTransition::LoadNextScene);
    subscriptions.Add(GeneralEvents::OnResetScene, this, &SceneTransition::ResetScene);
}

void SceneTransition::OnStart() {
    if (!blackImage) {
        engine::Log::Warning("no black image set. scene transition has no curtain");
        return;
    }
    blackImage->GetGameObject().SetActive(true);
    screenHeight = blackImage->Size().y;
    Tween::DelayedCall(GetGameObject(), SceneBeginDelay, [this] { RemoveImage(); });
}

void SceneTransition::RemoveImage() {
    Tween::Value(GetGameObject(), 0.0f, screenHeight, ImageTransitionTime, [this](float value) {
        MoveImage(value);
    }).SetEase(Ease::OutSine);
}

void SceneTransition::MoveImage(float value) {
    // Without a curtain the slides still run their time, so the load still follows.
    if (blackImage) blackImage->GetTransform().SetLocalPosition({0.0f, value, 0.0f});
}

void SceneTransition::LoadNextScene() {
    // Read when the event is raised and captured by value from there on, so a later change to
    // sceneToLoad does not redirect a transition under way.
    BringImage(sceneToLoad);
}

void SceneTransition::ResetScene() {
    BringImage(GetWorld().Scenes().ActiveSceneIndex());
}

void SceneTransition::BringImage(int index) {
    // An opening slide still running on this object would otherwise move the curtain against the
    // closing one.
    Tween::Cancel(GetGameObject());
    // With a height of 1920 the curtain goes from -1920 to 0 here, and from 0 to 1920 in the
    // opening slide.
    Tween::Value(GetGameObject(), -screenHeight, 0.0f, ImageTransitionTime,
                 [this](float value) { MoveImage(value); })
        .SetEase(Ease::InSine)
        .OnComplete([this, index] {
            Tween::DelayedCall(GetGameObject(), SceneEndDelay, [this, index] {
                // Whatever the old scene left running must not complete half-way into the next one.
                Tween::CancelAll(GetWorld());
                GetWorld().Scenes().LoadScene(index);
            });
        });
}

}  // namespace game
