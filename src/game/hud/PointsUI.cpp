/*
 * Drives the level's progress bar from the points system. Each update recomputes the target
 * fraction and moves the shown fill towards it at a limited speed, so a jump in points appears as
 * a climb. Events act on the parts around it: the tutorial pair hides the bar and later grows it
 * in, while reaching the goal shows the completed text, recolours the fill and pulses the bar.
 */
#include "game/hud/PointsUI.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/core/HoleBackendEvents.h"
#include "game/core/HoleGameplayEvents.h"
#include "game/core/HoleUIEvents.h"
#include "game/core/MyDataValues.h"
#include "game/hole/PointsSystem.h"

namespace game {

using engine::Ease;
using engine::Tween;

void PointsUI::OnCreate() {
    pointsSystem = GetWorld().FindObjectOfType<PointsSystem>();
    if (!pointsSystem) {
        engine::Log::Warning("no PointsSystem instance found. disabling Points UI");
        GetGameObject().SetActive(false);
    }
    currentFillAmount = 0.0f;
    if (fillMask) fillMask->fillAmount = 0.0f;
    if (completedText) completedText->SetActive(false);
}

void PointsUI::OnEnable() {
    subscriptions.Add(HoleGameplayEvents::OnScoreGoalCompleted, this, &PointsUI::ScoreGoalCompleted);
    subscriptions.Add(HoleBackendEvents::OnFirstTutorial, this, &PointsUI::FirstTutorial);
    subscriptions.Add(HoleUIEvents::OnTutorialPopUpContinue, this, &PointsUI::ContinueTutorial);
}

void PointsUI::Update(float seconds) {
    if (!pointsSystem) return;
    const int goal = pointsSystem->GoalPoints();
    // A goal of zero or less counts as no progress, which also avoids dividing by zero.
    goalFillAmount =
        goal > 0 ? static_cast<float>(pointsSystem->CurrentPoints()) / static_cast<float>(goal) : 0.0f;
    // The fill only ever climbs; a lower target leaves it where it is.
    if (currentFillAmount < goalFillAmount) {
        const float step = FillSpeed * seconds;
        // The last step lands on the target: from 0.35 with a step of 0.1 and a target of 0.4, the
        // fill becomes 0.4, not 0.45.
        currentFillAmount =
            goalFillAmount > currentFillAmount + step ? currentFillAmount + step : goalFillAmount;
    }
    if (fillMask) fillMask->fillAmount = currentFillAmount;
}

void PointsUI::FirstTutorial() {
    if (progressBar) progressBar->SetActive(false);
}

void PointsUI::ContinueTutorial() {
    if (!progressBar) return;
    progressBar->GetTransform().SetLocalScale(glm::vec3(0.0f));
    progressBar->SetActive(true);
    Tween::Scale(*progressBar, glm::vec3(1.0f), MyDataValues::UITransitionTime).SetEase(Ease::OutCubic);
}

void PointsUI::ScoreGoalCompleted() {
    if (completedText) completedText->SetActive(true);
    if (fillImage) fillImage->color = CompleteColor;
    if (!progressBar) return;
    engine::GameObject& bar = *progressBar;
    const float half = CompleteScaleTime * 0.5f;
    // The swell and the return each take half of CompleteScaleTime, and the second starts only
    // when the first completes.
    Tween::Scale(bar, glm::vec3(CompleteMaxScale), half).SetEase(Ease::OutSine).OnComplete([&bar, half] {
        Tween::Scale(bar, glm::vec3(1.0f), half).SetEase(Ease::InSine);
    });
}

}  // namespace game
