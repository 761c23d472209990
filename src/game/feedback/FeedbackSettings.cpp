#include "game/feedback/FeedbackSettings.h"

#include "engine/audio/AudioSystem.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/Vibration.h"
#include "engine/scene/World.h"

namespace game {

bool FeedbackSettings::SoundOn() { return engine::SettingsStore::GetInt(SoundKey, 1) != 0; }

bool FeedbackSettings::VibrationOn() { return engine::SettingsStore::GetInt(VibrationKey, 1) != 0; }

void FeedbackSettings::SetSoundOn(engine::World& world, bool on) {
    engine::SettingsStore::SetInt(SoundKey, on ? 1 : 0);
    engine::SettingsStore::Save();
    Apply(world);
}

void FeedbackSettings::SetVibrationOn(engine::World& world, bool on) {
    engine::SettingsStore::SetInt(VibrationKey, on ? 1 : 0);
    engine::SettingsStore::Save();
    Apply(world);
}

void FeedbackSettings::Apply(engine::World& world) {
    if (auto* audio = world.GetSystem<engine::AudioSystem>()) audio->SetMasterVolume(SoundOn() ? 1.0f : 0.0f);
    if (auto* vibration = world.GetSystem<engine::Vibration>()) vibration->SetEnabled(VibrationOn());
}

}  // namespace game
