#pragma once

namespace engine {
class World;
}

namespace game {

// The player's three feedback choices, kept as integers in the settings store ("sound_on", "music_on" and
// "vibration_on", 1 when on, the default; 0 when off), and applied to the World's AudioSystem (master volume
// 1 or 0, music on or off) and Vibration (enabled or not). Each scene with sounds applies them when it is
// built; the settings panel changes them. Main thread only.
class FeedbackSettings {
public:
    static constexpr const char* SoundKey = "sound_on";
    static constexpr const char* MusicKey = "music_on";
    static constexpr const char* VibrationKey = "vibration_on";

    static bool SoundOn();
    static bool MusicOn();
    static bool VibrationOn();
    // Stores the choice, writes the settings file at once, so it survives a crash, and applies it.
    static void SetSoundOn(engine::World& world, bool on);
    static void SetMusicOn(engine::World& world, bool on);
    static void SetVibrationOn(engine::World& world, bool on);
    // A world without an AudioSystem or a Vibration skips that part.
    static void Apply(engine::World& world);
};

}  // namespace game
