#pragma once

#include "engine/scene/Component.h"

namespace game {

// Decides when the hole scene loads and saves progress and what the end of a hole level does to it.
//
// On start: loads SaveData (or the custom values below), optionally saves at once, raises
// HoleBackendEvents.SavesLoad (layout, money, upgrades, level display and tutorial all load inside that
// raise), then MakeoverData.Initialize. The hole scene builder must create this component before HoleSize and
// every other component whose start reads the loaded progress: starts run in creation order, and HoleSize
// takes its growth targets from the hole's scale at its start, after the saved size upgrade has been applied.
//
// Each upgrade taken (HoleUIEvents.TimerUpgrade, SizeUpgrade, SpeedUpgrade) counts one more in SaveData and
// saves at once. GeneralEvents.SceneFinish saves once per scene: SaveAll, then a won level (the score goal
// was completed) advances Level and clears the upgrades and TimesFail, a lost one adds one to TimesFail, then
// Save. Analytics (when there is a FirebaseManager) hears the level start at the first move of the scene
// (HoleGameplayEvents.StartedMoving) and, at the scene's end, the complete or failed event with the level just
// played, before a win advances it.
class SaveLoadSystem : public engine::Component {
public:
    // Debug settings set by the scene; each logs a warning when on.
    bool startWithCustomValues = false;
    bool saveOnStart = false;
    int customMoney = 0;
    int customLevel = 0;
    int customTimerUpgrade = 0;
    int customSizeUpgrade = 0;
    int customSpeedUpgrade = 0;
    float customHighscorePercentage = 0.0f;
    int customTimesSeenFailTutorial = 0;
    int customTimesLost = 0;

    bool HasWon() const { return hasWon; }
    bool HasSaved() const { return hasSaved; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    void SceneEnd();
    void LevelStart();
    void WonGame();
    void TimerUpgrade();
    void SizeUpgrade();
    void SpeedUpgrade();

    bool hasWon = false;
    bool hasSaved = false;
};

}  // namespace game
