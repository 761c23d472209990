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
// In the background (minimised, a hidden page) every sound is paused where it stands, since game time stands
// still there too; back in front they resume under a fade from silence over FocusFadeSeconds of real time.
// The output volume is the master volume times that fade. Main thread only.
class AudioSystem : public WorldSystem {
public:
    static constexpr int Channels = 32;
    static constexpr int DeviceSampleRate = 44100;  // Hz
    static constexpr int DeviceBufferSamples = 1024;  // per channel, about 23 ms
    // Each clip plays at this share of full scale, so that two loud clips starting together (a size-up on the
    // item drop that caused it) do not saturate the mix.
    static constexpr float ClipVolume = 0.8f;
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
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    void ApplyOutputVolume();
    void SetPaused(bool pause);

    const World& world;
    bool deviceOpen = false;
    bool openTried = false;  // a missing device is reported once, not on every call
    float masterVolume = 1.0f;
    float focusFade = 1.0f;
    bool paused = false;
    int appliedVolume = -1;  // the mixer's 0..128 master volume last set
    std::unordered_map<std::uint64_t, Mix_Chunk*> chunks;  // by clip id; null for a clip that failed
    std::deque<PlayRequest> recentPlays;
};

}  // namespace engine
