/*
 * Runs the label's pop-in, dot cycle and pop-out. OnStart chains a delay and a scale tween, whose
 * completion sets changingText and raises the event that brings in the bar. Update cycles the
 * strings only while that flag is set, and StopLoading clears it.
 */
#include "game/flow/LoadingText.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/LoadingEvents.h"
#include "game/core/MyDataValues.h"
#include "game/flow/SceneTransition.h"

namespace game {

void LoadingText::OnCreate() {
    loadingText = GetGameObject().GetComponent<engine::Text>();
    GetTransform().SetLocalScale(glm::vec3(0.0f));
    changingText = false;
    if (loadingText) loadingText->text = textStrings[0];
    currentIndex = 0;
    timeRemain = ChangeTextTime;
}

void LoadingText::OnEnable() {
    subscriptions.Add(LoadingEvents::OnLoadingComplete, this, &LoadingText::StopLoading);
}

void LoadingText::OnStart() {
    engine::GameObject& object = GetGameObject();
    engine::Tween::DelayedCall(object, SceneTransition::SceneBeginDelay, [this, &object] {
        engine::Tween::Scale(object, glm::vec3(1.0f), MyDataValues::UITransitionTime)
            .SetEase(engine::Ease::OutBack)
            .OnComplete([this] {
                changingText = true;
                LoadingEvents::ShowingLoadingTextEvent();
            });
    });
}

void LoadingText::Update(float seconds) {
    if (!changingText) return;
    // The string changes on the first update that begins with no time left. With 0.1 s frames,
    // 0.25 falls to 0.15, 0.05 and -0.05, and the fourth update changes it.
    if (timeRemain > 0.0f) {
        timeRemain -= seconds;
        return;
    }
    timeRemain = ChangeTextTime;
    // The modulo wraps the last string to the first: (3 + 1) % 4 is 0.
    currentIndex = (currentIndex + 1) % static_cast<int>(textStrings.size());
    if (loadingText) loadingText->text = textStrings[currentIndex];
}

void LoadingText::StopLoading() {
    // Clearing the flag first keeps Update from putting dots back while the label shrinks.
    changingText = false;
    if (loadingText) loadingText->text = textStrings[0];
    engine::Tween::Scale(GetGameObject(), glm::vec3(0.0f), MyDataValues::UITransitionTime)
        .SetEase(engine::Ease::InBack);
}

}  // namespace game
