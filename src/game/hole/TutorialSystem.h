#pragma once

#include "engine/scene/Component.h"

namespace game {

// Chooses, once per hole scene start, which tutorial this level shows, and raises at most one of
// HoleBackendEvents.FirstTutorial, SecondTutorial or UpgradeTutorial from inside HoleBackendEvents.SavesLoad:
//   level 0                                          FirstTutorial
//   level 1 without a timer upgrade                  SecondTutorial
//   a failure at this level, shown fewer than 3 times UpgradeTutorial, counting one more showing in SaveData
//   level 2 or 3 without any upgrade                 UpgradeTutorial
class TutorialSystem : public engine::Component {
public:
    static constexpr int TimesShowFailTutorial = 3;  // most showings of the after-failure tutorial, ever
    static constexpr int TimesFailToShowFailTutorial = 1;  // failed attempts at the level that bring it

    // Debug setting set by the scene: no tutorial at all (logs a warning on create).
    bool tutorialDisabled = false;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void LoadTutorial();
};

}  // namespace game
