#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

// The second level's walk-through of the upgrade buttons. The screen dims (the dark layer also keeps every
// touch from the joystick below) and the buttons are highlighted one at a time, each drawn above the dark
// layer with its pointing hand; every upgrade is free meanwhile, so a press on the highlighted one completes
// it and moves on. The upgrade completed on the last button ends the walk-through: the dark layer and the
// hands go and HoleBackendEvents.SecondTutorialEnd makes the upgrades paid again. A button whose kind is at
// the upgrade cap is passed over (with every one at the cap the walk-through ends at once). The dark layer,
// the buttons and the hands must share one parent (their drawing order is changed), and upgrades and hands
// must have the same length. Listens to (subscribed on enable):
//   HoleBackendEvents.SecondTutorial                                  StartTutorial
//   HoleUIEvents.TimerUpgrade, SizeUpgrade, SpeedUpgrade              ContinueTutorial
class SecondTutorial : public engine::Component {
public:
    engine::GameObject* darkBackground = nullptr;
    std::vector<engine::GameObject*> upgrades;  // the upgrade buttons, in walk-through order
    std::vector<engine::GameObject*> hands;     // one per button, same order

    bool TutorialActive() const { return tutorialActive; }
    int CurrentIndex() const { return currentIndex; }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void StartTutorial();
    void ContinueTutorial();
    void SetUpgradeSibling(int index);
    int NextToTake(int from) const;  // the first button from `from` on whose kind is not at the cap
    void SetTutorialInactive();

    bool tutorialActive = false;
    int currentIndex = 0;
};

}  // namespace game
