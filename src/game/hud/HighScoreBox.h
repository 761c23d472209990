#pragma once

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

// The best-attempt marker on the progress bar: at the share of the level's points that the best failed
// attempt reached (SaveData.HighscorePercentage), measured from the bar's centre, so 0 sits at the bar's
// left end and 1 at its right end. Hidden when there is no record and for good once the goal is completed.
// A stored share outside 0..1 (a damaged save) logs the error "highscorePercentage is invalid" and the marker
// deactivates its object. Listens to (subscribed on enable):
//   HoleGameplayEvents.ScoreGoalCompleted  SetScoreBoxInActive
//   HoleBackendEvents.SavesLoad            LoadHighscorePercentage
class HighScoreBox : public engine::Component {
public:
    engine::GameObject* images = nullptr;
    engine::GameObject* highScoreIcon = nullptr;
    engine::Image* fillMaskImage = nullptr;  // the bar image whose width the share is taken of

    bool Shown() const;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void SetScoreBoxInActive();
    void SetScoreBoxActive();
    void LoadHighscorePercentage();

    float fillMaskWidth = 0.0f;
    engine::RectTransform* rectTransform = nullptr;
};

}  // namespace game
