#pragma once

#include <glm/vec4.hpp>

#include "engine/scene/Component.h"
#include "game/look/Palette.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class PointsSystem;

// The level's progress bar along the top of the screen. fillMask's fill follows the collected share of the
// level's points, rising at most FillSpeed per second and never falling; a level without points (goal 0)
// shows an empty bar. Without a PointsSystem it logs "no PointsSystem instance found. disabling Points UI"
// and deactivates its object. Listens to (subscribed on enable):
//   HoleGameplayEvents.ScoreGoalCompleted  ScoreGoalCompleted: completedText shown, fillImage CompleteColor,
//                                          progressBar pulses to CompleteMaxScale and back in CompleteScaleTime
//   HoleBackendEvents.FirstTutorial        FirstTutorial: progressBar hidden until the pop-up closes
//   HoleUIEvents.TutorialPopUpContinue     ContinueTutorial: progressBar grows in (UITransitionTime, out-cubic)
class PointsUI : public engine::Component {
public:
    static constexpr float FillSpeed = 0.2f;  // largest rise of the fill per second, 0..1 of the bar
    // The palette's mint: a finished bar reads as done without leaving the pastel family.
    static constexpr Palette::Named CompleteColor = Palette::Mint;
    static constexpr float CompleteMaxScale = 1.4f;   // peak scale of the completion pulse
    static constexpr float CompleteScaleTime = 0.4f;  // seconds of the whole completion pulse

    engine::Image* fillMask = nullptr;
    engine::Image* fillImage = nullptr;
    engine::GameObject* progressBar = nullptr;
    engine::GameObject* completedText = nullptr;

    float CurrentFillAmount() const { return currentFillAmount; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Update(float seconds) override;

private:
    void ScoreGoalCompleted();
    void FirstTutorial();
    void ContinueTutorial();

    PointsSystem* pointsSystem = nullptr;
    float currentFillAmount = 0.0f;
    float goalFillAmount = 0.0f;
};

}  // namespace game
