#pragma once

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

// The joystick hint of the first level: hidden until the pop-up closes, it then grows in (UITransitionTime,
// out-cubic) and stays until the first touch of the joystick, when it shrinks (in-cubic) and is hidden. It
// never catches a touch: the joystick lies under it. Listens to (subscribed on enable):
//   HoleUIEvents.TutorialPopUpContinue  ShowMovementTutorial
//   HoleGameplayEvents.StartedMoving    HideMovementTutorial
class MovementTutorial : public engine::Component {
public:
    engine::GameObject* joystick = nullptr;  // the hint

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void ShowMovementTutorial();
    void HideMovementTutorial();
    void SetScale(float scale);
};

}  // namespace game
