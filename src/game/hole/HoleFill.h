#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace game {

// The growth bar: collected points fill it towards a goal that rises by FillGoalIncreaseMultiplier after each
// fill, and every full bar raises HoleGameplayEvents.SizeUp, carrying the surplus over to the next bar.
// Listens to HoleGameplayEvents.ItemCollect (AddScore). Each frame the displayed fill rises towards the
// points gathered, at most FillCompleteSpeed bars per second and never past them; at most one size-up per
// frame, so a large surplus fills the next bar from 0 in the frames after. It keeps working after the score
// goal is completed: a bar still rising may size the hole up once more.
class HoleFill : public engine::Component {
public:
    static constexpr int InitialFillGoal = 20;                  // points for the first size-up
    static constexpr float FillGoalIncreaseMultiplier = 1.65f;  // goal factor after each size-up
    static constexpr float FillCompleteSpeed = 2.5f;  // bar lengths per second, fastest displayed rise

    // The growth bar, set by the scene: its fill amount shows CurrentFill() every frame. Without one the
    // bar's logic runs all the same (headless runs).
    engine::Image* fillImage = nullptr;

    // The bar's displayed fill, 0 to 1 (0 right after a size-up): what the growth bar image shows.
    float CurrentFill() const { return currentFill; }
    float CurrentFillGoal() const { return currentFillGoal; }
    float CurrentFillCompleted() const { return currentFillCompleted; }

protected:
    void OnEnable() override;
    void OnStart() override;
    void Update(float seconds) override;

private:
    void AddScore(int score);
    void SizeUp();

    float currentFillGoal = InitialFillGoal;
    float currentFillCompleted = 0.0f;
    float currentFill = 0.0f;
    float targetFill = 0.0f;
};

}  // namespace game
