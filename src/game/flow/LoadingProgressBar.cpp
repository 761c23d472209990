/*
 * Turns loading progress into a fill amount and loading events into scale tweens. The bar starts
 * at scale zero, grows when the label has appeared, and copies the loading amount each frame.
 * Completion shrinks it, and the end of that tween requests the next scene.
 */
#include "game/flow/LoadingProgressBar.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/core/LoadingEvents.h"
#include "game/core/MyDataValues.h"
#include "game/flow/LoadingSystem.h"

namespace game {

void LoadingProgressBar::OnCreate() {
    loadingSystem = GetWorld().FindObjectOfType<LoadingSystem>();
    // OnCreate carries on after requesting the fallback scene, so loadingSystem stays null and
    // Update has to check it.
    if (!loadingSystem) {
        engine::Log::Warning("no loading system found. directly loading hole scene");
        GetWorld().Scenes().LoadScene(HoleBuildIndex);
    }
    GetTransform().SetLocalScale(glm::vec3(0.0f));
}

void LoadingProgressBar::OnEnable() {
    subscriptions.Add(LoadingEvents::OnShowingLoadingText, this, &LoadingProgressBar::StartShowingUI);
    subscriptions.Add(LoadingEvents::OnLoadingComplete, this, &LoadingProgressBar::LoadNextScene);
}

void LoadingProgressBar::Update(float) {
    // The image clamps the amount, so a bar that overshoots 1 shows full.
    if (fillMask && loadingSystem) fillMask->fillAmount = loadingSystem->LoadAmount();
}

void LoadingProgressBar::StartShowingUI() {
    engine::Tween::Scale(GetGameObject(), glm::vec3(1.0f), MyDataValues::UITransitionTime)
        .SetEase(engine::Ease::OutBack);
    // Raised while the bar is still growing, so filling does not wait for the tween.
    LoadingEvents::ShowingUIEvent();
}

void LoadingProgressBar::LoadNextScene() {
    // Loading from the completion callback lets the shrink play out first.
    engine::Tween::Scale(GetGameObject(), glm::vec3(0.0f), MyDataValues::UITransitionTime)
        .SetEase(engine::Ease::InBack)
        .OnComplete([this] {
            engine::Tween::CancelAll(GetWorld());
            GetWorld().Scenes().LoadScene(sceneToLoad);
        });
}

}  // namespace game
