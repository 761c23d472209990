/*
 * Opens and closes the settings overlay, pausing the world by setting its time scale to 0 and
 * putting the saved scale back on Close. The isOpen flag pairs each save with one restore,
 * whichever of the button, OnDisable or SceneFinishing closes it. The toggles write to
 * FeedbackSettings and then redraw the switches from it.
 */
#include "game/hud/settings/SettingsPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/GeneralEvents.h"
#include "game/feedback/FeedbackSettings.h"
#include "game/hud/settings/ToggleSwitch.h"

namespace game {

void SettingsPanel::OnCreate() {
    // Hidden directly, since Close returns early while isOpen is false.
    if (panel) panel->SetActive(false);
    ShowSettings();
}

void SettingsPanel::OnEnable() {
    subscriptions.Add(GeneralEvents::OnSceneFinish, this, &SettingsPanel::SceneFinishing);
}

void SettingsPanel::OnDisable() { Close(); }

void SettingsPanel::SceneFinishing() {
    sceneFinishing = true;
    Close();
}

void SettingsPanel::Open() {
    // A second Open while paused would save 0 as the scale to restore, and time would stay stopped
    // after Close.
    if (isOpen || sceneFinishing) return;
    isOpen = true;
    timeScaleBefore = GetWorld().TimeScale();
    GetWorld().SetTimeScale(0.0f);
    ShowSettings();
    if (panel) panel->SetActive(true);
}

void SettingsPanel::Close() {
    if (!isOpen) return;
    isOpen = false;
    GetWorld().SetTimeScale(timeScaleBefore);
    if (panel) panel->SetActive(false);
}

void SettingsPanel::ToggleSound() {
    FeedbackSettings::SetSoundOn(GetWorld(), !FeedbackSettings::SoundOn());
    ShowSettings();
}

void SettingsPanel::ToggleMusic() {
    FeedbackSettings::SetMusicOn(GetWorld(), !FeedbackSettings::MusicOn());
    ShowSettings();
}

void SettingsPanel::ToggleVibration() {
    FeedbackSettings::SetVibrationOn(GetWorld(), !FeedbackSettings::VibrationOn());
    ShowSettings();
}

void SettingsPanel::ShowSettings() {
    if (soundToggle) soundToggle->SetOn(FeedbackSettings::SoundOn());
    if (musicToggle) musicToggle->SetOn(FeedbackSettings::MusicOn());
    if (vibrationToggle) vibrationToggle->SetOn(FeedbackSettings::VibrationOn());
}

}  // namespace game
