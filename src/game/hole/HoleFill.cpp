/*
 * Keeps the points earned apart from the fill shown: events add points at once, while the frame
 * update lets the bar catch up and sizes up when it is full.
 */
#include "game/hole/HoleFill.h"

#include "engine/ui/Image.h"
#include "game/core/HoleGameplayEvents.h"

namespace game {

void HoleFill::OnEnable() {
    subscriptions.Add(HoleGameplayEvents::OnItemCollect, this, &HoleFill::AddScore);
}

void HoleFill::OnStart() {
    currentFillGoal = InitialFillGoal;
    currentFillCompleted = 0.0f;
    currentFill = 0.0f;
}

void HoleFill::AddScore(int score) {
    currentFillCompleted += static_cast<float>(score);
}

void HoleFill::Update(float seconds) {
    targetFill = currentFillCompleted / currentFillGoal;
    if (currentFill < targetFill) {
        const float step = FillCompleteSpeed * seconds;
        currentFill = currentFill + step > targetFill ? targetFill : currentFill + step;
    }
    if (currentFill >= 1.0f) SizeUp();
    // Set after a possible size-up, so the image never receives a full bar.
    if (fillImage) fillImage->fillAmount = currentFill;
}

void HoleFill::SizeUp() {
    HoleGameplayEvents::SizeUpEvent();
    // Must come before the goal rises: 25 points against 20 leave 5, which fill the next bar of 33
    // to about 0.15.
    currentFillCompleted -= currentFillGoal;
    currentFill = 0.0f;
    currentFillGoal *= FillGoalIncreaseMultiplier;
}

}  // namespace game
