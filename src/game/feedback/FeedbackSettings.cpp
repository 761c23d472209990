/*
 * Reads and writes the feedback switches, with the settings store as the only place they are held.
 * Each setter goes through one helper that stores, saves and then applies, so the engine systems
 * follow the stored values.
 */
#include "game/feedback/FeedbackSettings.h"

#include "engine/audio/AudioSystem.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/Vibration.h"
#include "engine/scene/World.h"

namespace game {

// A key that was never written reads as 1, so sound starts switched on; any value other than 0
// counts as on.
bool FeedbackSettings::SoundOn() { return engine::SettingsStore::GetInt(SoundKey, 1) != 0; }

bool FeedbackSettings::MusicOn() { return engine::SettingsStore::GetInt(MusicKey, 1) != 0; }

bool FeedbackSettings::VibrationOn() { return engine::SettingsStore::GetInt(VibrationKey, 1) != 0; }

namespace {

// SetInt has to come before Apply, which takes no value from here but reads all three switches
// back from the store.
void Store(engine::World& world, const char* key, bool on) {
    engine::SettingsStore::SetInt(key, on ? 1 : 0);
    engine::SettingsStore::Save();
    FeedbackSettings::Apply(world);
}

}  // namespace

void FeedbackSettings::SetSoundOn(engine::World& world, bool on) { Store(world, SoundKey, on); }

void FeedbackSettings::SetMusicOn(engine::World& world, bool on) { Store(world, MusicKey, on); }

void FeedbackSettings::SetVibrationOn(engine::World& world, bool on) { Store(world, VibrationKey, on); }

void FeedbackSettings::Apply(engine::World& world) {
    if (auto* audio = world.GetSystem<engine::AudioSystem>()) {
        audio->SetMasterVolume(SoundOn() ? 1.0f : 0.0f);
        audio->SetMusicOn(MusicOn());
    }
    if (auto* vibration = world.GetSystem<engine::Vibration>()) vibration->SetEnabled(VibrationOn());
}

}  // namespace game
