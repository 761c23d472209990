#pragma once

#include "engine/scene/Component.h"

namespace game {

// The small button that restarts the level being played. Invisible (scale zero) until play begins, never
// shown on the first level; it shrinks away when the level ends. The scene binds the button's click to
// ResetLevel. Listens to (subscribed on enable):
//   HoleGameplayEvents.StartedMoving, HoleUIEvents.DontGiveUp   ShowButton (not on level 0): presses count
//                                                               again after a revive
//   HoleGameplayEvents.TimeUp, ScoreGoalCompleted               HideButton: from now on presses are ignored
class ResetButton : public engine::Component {
public:
    // Raises GeneralEvents.ResetScene on the first press while the level runs; every later press, and any
    // press between the level's end and a revive, is ignored.
    void ResetLevel();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void ShowButton();
    void HideButton();

    bool pressed = false;
    bool finished = false;
};

}  // namespace game
