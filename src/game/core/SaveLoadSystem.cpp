#include "game/core/SaveLoadSystem.h"

#include "engine/platform/Log.h"
#include "game/core/GeneralEvents.h"
#include "game/core/HoleBackendEvents.h"
#include "game/core/HoleGameplayEvents.h"
#include "game/core/HoleUIEvents.h"
#include "game/core/MakeoverData.h"
#include "game/core/SaturatingMath.h"
#include "game/core/SaveData.h"

namespace game {

void SaveLoadSystem::OnCreate() {
    hasWon = false;
    hasSaved = false;
}

void SaveLoadSystem::OnEnable() {
    GeneralEvents::OnSceneFinish.Subscribe(this, &SaveLoadSystem::SceneEnd);
    HoleGameplayEvents::OnScoreGoalCompleted.Subscribe(this, &SaveLoadSystem::WonGame);
    HoleUIEvents::OnTimerUpgrade.Subscribe(this, &SaveLoadSystem::TimerUpgrade);
    HoleUIEvents::OnSizeUpgrade.Subscribe(this, &SaveLoadSystem::SizeUpgrade);
    HoleUIEvents::OnSpeedUpgrade.Subscribe(this, &SaveLoadSystem::SpeedUpgrade);
}

void SaveLoadSystem::OnDisable() {
    GeneralEvents::OnSceneFinish.Unsubscribe(this, &SaveLoadSystem::SceneEnd);
    HoleGameplayEvents::OnScoreGoalCompleted.Unsubscribe(this, &SaveLoadSystem::WonGame);
    HoleUIEvents::OnTimerUpgrade.Unsubscribe(this, &SaveLoadSystem::TimerUpgrade);
    HoleUIEvents::OnSizeUpgrade.Unsubscribe(this, &SaveLoadSystem::SizeUpgrade);
    HoleUIEvents::OnSpeedUpgrade.Unsubscribe(this, &SaveLoadSystem::SpeedUpgrade);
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
        SaveData::Save();
        engine::Log::Warning("saveOnStart is set to true");
    }
    HoleBackendEvents::SavesLoadEvent();
    MakeoverData::Initialize();
}

void SaveLoadSystem::WonGame() {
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
    if (hasSaved) return;
    HoleBackendEvents::SaveAllEvent();
    hasSaved = true;
    if (hasWon) {
        SaveData::SetLevel(SaturatingAdd(SaveData::Level(), 1));
        SaveData::SetTimerUpgrade(0);
        SaveData::SetSizeUpgrade(0);
        SaveData::SetSpeedUpgrade(0);
        SaveData::SetTimesFail(0);
    } else {
        SaveData::SetTimesFail(SaturatingAdd(SaveData::TimesFail(), 1));
    }
    SaveData::Save();
}

}  // namespace game
