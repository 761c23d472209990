#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>

#include "engine/scene/WorldSystem.h"

struct Mix_Chunk;

namespace engine {

class AudioClip;

// The game's sound output: one SDL_mixer device shared by every AudioSource of the World. Add it once.
// It starts silent and opens the device only when OpenDevice is called: a desktop run calls it at start, a
// headless run or a test never does, and a browser, which lets a page make sound only after the player's
// first gesture, calls it from the first pointer press. Silent or not, every play request is recorded with
// the game time it was made at, so tests can see which clip played when. A clip is converted to the device's format on its first play; one that cannot be converted
// logs one warning and stays silent. Beyond Channels sounds at once the newest is dropped.
// Music is one looping clip on channels of its own, under the effects: while any effect plays it is ducked
// to DuckedMusic of its level, and it comes back once they have ended; a new loop fades in over
// MusicFadeSeconds while the one before fades out. The music switch pauses it where it is and resumes it
// there. Headroom: the mix cannot clip while a loop's peak times MusicVolume plus three
// effects' peaks times ClipVolume stay within full scale, which the game's sound set keeps.
// In the background (minimised, a hidden page) every sound, music included, is paused where it stands, since
// game time stands still there too; back in front they resume under a fade from silence over
// FocusFadeSeconds of real time. The output volume is the master volume times that fade. Main thread only.
class AudioSystem : public WorldSystem {
public:
    static constexpr int Channels = 32;
    static constexpr int DeviceSampleRate = 44100;  // Hz
    static constexpr int DeviceBufferSamples = 1024;  // per channel, about 23 ms
    // Each effect plays at this share of full scale, so that three loud ones at once over the music (a
    // size-up on the item drop that caused it and a button's click) do not saturate the mix.
    static constexpr float ClipVolume = 0.34f;
    static constexpr float MusicVolume = 0.18f;  // the music loop's share of full scale, before ducking
    static constexpr float DuckedMusic = 0.45f;  // share of the music's level kept while an effect plays
    static constexpr float DuckSeconds = 0.06f;    // real seconds to duck all the way, > 0
    static constexpr float UnduckSeconds = 0.5f;   // real seconds to come all the way back, > 0
    static constexpr float MusicFadeSeconds = 0.4f;  // from one loop to the next
    static constexpr int MusicChannels = 2;  // the first channels, reserved: the loop and the one fading out
    static constexpr float FocusFadeSeconds = 0.4f;  // real seconds for the whole fade, > 0
    static constexpr std::size_t RecentPlayLimit = 256;  // oldest requests are forgotten beyond this

    struct PlayRequest {
        std::string clip;
        double time;  // World::TimeSinceStart when it was asked for
    };

    explicit AudioSystem(const World& world);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Opens the system's audio device with Channels mixing channels, so that many one-shots overlap
    // (SDL_mixer's default of 8 would drop the rest). Without a device (no driver, SDL_AUDIODRIVER naming a
    // missing one, a device that will not open) it logs one warning and the game stays silent. Returns
    // whether a device is open; once one is, later calls do nothing.
    bool OpenDevice();

    // Starts the clip on a free channel; it plays to its end alongside whatever else is playing.
    void Play(const AudioClip& clip);

    // Loops the clip as the music from its start, in place of the one before; the loop already playing goes
    // on undisturbed. The clip must outlive its playing (StopMusic, another loop, or this system's end).
    void PlayMusic(const AudioClip& loop);
    void StopMusic();
    // Off pauses the music where it is, on resumes it from there; effects play either way.
    void SetMusicOn(bool on);
    bool MusicOn() const { return musicOn; }
    // The loop the music plays, or null; it is heard only while the music is on.
    const AudioClip* Music() const { return music; }
    bool MusicAudible() const { return music && musicOn && OutputVolume() > 0.0f; }
    // The music's level from ducking, DuckedMusic..1.
    float MusicDuck() const { return musicDuck; }

    bool HasDevice() const { return deviceOpen; }
    float MasterVolume() const { return masterVolume; }
    void SetMasterVolume(float volume);  // clamped to 0..1
    float FocusFade() const { return focusFade; }
    bool Paused() const { return paused; }
    // Master volume times focus fade, 0..1: what the device is set to.
    float OutputVolume() const { return masterVolume * focusFade; }
    const std::deque<PlayRequest>& RecentPlays() const { return recentPlays; }

    void FrameStart(World& world) override;

private:
    bool TryOpenDevice();
    Mix_Chunk* ChunkFor(const AudioClip& clip, float volume);
    void ApplyOutputVolume();
    void SetPaused(bool pause);
    void StartMusicOnDevice();
    void UpdateDuck(float seconds);

    const World& world;
    bool deviceOpen = false;
    bool openTried = false;  // a missing device is reported once, not on every call
    float masterVolume = 1.0f;
    float focusFade = 1.0f;
    bool paused = false;
    int appliedVolume = -1;  // the mixer's 0..128 master volume last set
    const AudioClip* music = nullptr;
    bool musicOn = true;
    float musicDuck = 1.0f;
    int appliedMusicVolume = -1;  // the music chunk's 0..128 volume last set
    int musicChannel = 0;         // of the MusicChannels, the one the loop plays on
    double realClock = 0.0;       // unscaled seconds of this system's frames
    double effectsEnd = 0.0;      // realClock when the last effect started so far ends
    std::unordered_map<std::uint64_t, Mix_Chunk*> chunks;  // by clip id; null for a clip that failed
    std::deque<PlayRequest> recentPlays;
};

}  // namespace engine
