/*
 * Ties scene events to the progress held in SaveData: each upgrade or scene-end handler changes
 * the values in memory, then writes them out with Save. The values are filled before
 * SavesLoadEvent goes out, so its listeners can read them. hasWon carries a completed score goal
 * forward to SceneEnd, which chooses between the win and loss bookkeeping by it.
 */
#include "game/core/SaveLoadSystem.h"

#include "engine/base/Log.h"
#include "game/core/GeneralEvents.h"
#include "game/core/HoleBackendEvents.h"
#include "game/core/HoleGameplayEvents.h"
#include "game/core/HoleUIEvents.h"
#include "game/core/LevelAnalytics.h"
#include "game/core/MakeoverData.h"
#include "game/core/SaturatingMath.h"
#include "game/core/SaveData.h"

namespace game {

void SaveLoadSystem::OnCreate() {
    hasWon = false;
    hasSaved = false;
}

void SaveLoadSystem::OnEnable() {
    subscriptions.Add(GeneralEvents::OnSceneFinish, this, &SaveLoadSystem::SceneEnd);
    subscriptions.Add(HoleGameplayEvents::OnScoreGoalCompleted, this, &SaveLoadSystem::WonGame);
    subscriptions.Add(HoleUIEvents::OnTimerUpgrade, this, &SaveLoadSystem::TimerUpgrade);
    subscriptions.Add(HoleUIEvents::OnSizeUpgrade, this, &SaveLoadSystem::SizeUpgrade);
    subscriptions.Add(HoleUIEvents::OnSpeedUpgrade, this, &SaveLoadSystem::SpeedUpgrade);
    subscriptions.Add(HoleGameplayEvents::OnStartedMoving, this, &SaveLoadSystem::LevelStart);
}

void SaveLoadSystem::OnStart() {
    if (startWithCustomValues) {
        SaveData::LoadCustom(customMoney, customLevel, customTimerUpgrade, customSizeUpgrade,
                             customSpeedUpgrade, customHighscorePercentage, customTimesSeenFailTutorial,
                             customTimesLost);
        engine::Log::Warning("startWithCustomValues is set to true");
    } else {
        SaveData::Load();
    }
    if (saveOnStart) {
        // Runs after either branch above, so with startWithCustomValues also on, the custom values
        // are what gets written.
        SaveData::Save();
        engine::Log::Warning("saveOnStart is set to true");
    }
    HoleBackendEvents::SavesLoadEvent();
    MakeoverData::Initialize();
}

void SaveLoadSystem::LevelStart() {
    if (LevelAnalytics::Active) LevelAnalytics::Active->LogLevelStartedEvent(SaveData::Level());
}

void SaveLoadSystem::WonGame() {
    // Only remembers the win; the level does not advance until the scene finishes.
    hasWon = true;
}

void SaveLoadSystem::TimerUpgrade() {
    SaveData::SetTimerUpgrade(SaturatingAdd(SaveData::TimerUpgrade(), 1));
    SaveData::Save();
}

void SaveLoadSystem::SizeUpgrade() {
    SaveData::SetSizeUpgrade(SaturatingAdd(SaveData::SizeUpgrade(), 1));
    SaveData::Save();
}

void SaveLoadSystem::SpeedUpgrade() {
    SaveData::SetSpeedUpgrade(SaturatingAdd(SaveData::SpeedUpgrade(), 1));
    SaveData::Save();
}

void SaveLoadSystem::SceneEnd() {
    // A second finish in the same scene would otherwise advance the level twice or count another
    // failure.
    if (hasSaved) return;
    // Raised before the values change, so listeners still see the level just played and its
    // upgrades.
    HoleBackendEvents::SaveAllEvent();
    hasSaved = true;
    if (hasWon) {
        if (LevelAnalytics::Active) LevelAnalytics::Active->LogLevelCompleteEvent(SaveData::Level());
        // Level 3 with upgrades 2, 1, 0 and four failures becomes level 4 with all four counts at
        // 0.
        SaveData::SetLevel(SaturatingAdd(SaveData::Level(), 1));
        SaveData::SetTimerUpgrade(0);
        SaveData::SetSizeUpgrade(0);
        SaveData::SetSpeedUpgrade(0);
        SaveData::SetTimesFail(0);
    } else {
        if (LevelAnalytics::Active) LevelAnalytics::Active->LogLevelFailedEvent(SaveData::Level());
        // Level and upgrades stay as they are, so a retry keeps the upgrades already taken.
        SaveData::SetTimesFail(SaturatingAdd(SaveData::TimesFail(), 1));
    }
    SaveData::Save();
}

}  // namespace game
