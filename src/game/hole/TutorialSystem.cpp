/*
 * Runs down a priority list once the saves are loaded, reading level, failures and upgrade counts
 * from SaveData; an earlier match returns and hides the later ones.
 */
#include "game/hole/TutorialSystem.h"

#include "engine/base/Log.h"
#include "game/core/HoleBackendEvents.h"
#include "game/core/SaveData.h"

namespace game {

void TutorialSystem::OnCreate() {
    if (tutorialDisabled) engine::Log::Warning("tutorial is disabled");
}

void TutorialSystem::OnEnable() {
    subscriptions.Add(HoleBackendEvents::OnSavesLoad, this, &TutorialSystem::LoadTutorial);
}

void TutorialSystem::LoadTutorial() {
    if (tutorialDisabled) return;
    const int level = SaveData::Level();
    if (level == 0) {
        HoleBackendEvents::FirstTutorialEvent();
        return;
    }
    if (level == 1 && SaveData::TimerUpgrade() == 0) {
        HoleBackendEvents::SecondTutorialEvent();
        return;
    }
    // Tested after the level 1 case, so a failure there without a timer upgrade uses up no
    // showing.
    if (SaveData::TimesSeenFailTutorial() < TimesShowFailTutorial &&
        SaveData::TimesFail() >= TimesFailToShowFailTutorial) {
        SaveData::SetTimesSeenFailTutorial(SaveData::TimesSeenFailTutorial() + 1);
        HoleBackendEvents::UpgradeTutorialEvent();
        return;
    }
    const bool noUpgrades =
        SaveData::TimerUpgrade() == 0 && SaveData::SizeUpgrade() == 0 && SaveData::SpeedUpgrade() == 0;
    // Not counted as a showing, so it still appears after the failure tutorial has reached its
    // limit.
    if ((level == 2 || level == 3) && noUpgrades) HoleBackendEvents::UpgradeTutorialEvent();
}

}  // namespace game
