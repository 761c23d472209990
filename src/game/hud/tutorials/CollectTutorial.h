#pragma once

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

// The first level's pop-up: over a dark layer that keeps every touch from the joystick below, it explains
// what to do, and its continue button grows in ButtonShowDelay after it opened. The scene binds the button to
// ContinuePress: pop-up, button and text shrink (UITransitionTime, in-back; the dark layer stays as it is),
// then all four are hidden and HoleUIEvents.TutorialPopUpContinue is raised. Listens to (subscribed on enable):
//   HoleBackendEvents.FirstTutorial  StartTutorial
class CollectTutorial : public engine::Component {
public:
    static constexpr float ButtonShowDelay = 2.0f;  // seconds from the opening to the button's grow

    engine::GameObject* popUp = nullptr;
    engine::GameObject* button = nullptr;
    engine::GameObject* darkBackground = nullptr;
    engine::GameObject* collectText = nullptr;

    void ContinuePress();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void StartTutorial();
    void SetScale(float scale);

    bool closing = false;  // a press has started the shrink: later presses change nothing
};

}  // namespace game
