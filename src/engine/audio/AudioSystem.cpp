#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace engine {

AudioSystem::AudioSystem(const World& world) : world(world) {
    paused = AppLifecycle::Current() == AppLifecycle::State::Background;
    focusFade = paused ? 0.0f : 1.0f;
}

AudioSystem::~AudioSystem() {
    if (!deviceOpen) return;
    Mix_HaltChannel(-1);
    for (auto& [id, chunk] : chunks)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioSystem::OpenDevice() {
    if (deviceOpen || openTried) return deviceOpen;
    openTried = true;
    deviceOpen = TryOpenDevice();
    ApplyOutputVolume();
    return deviceOpen;
}

bool AudioSystem::TryOpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("No audio device: the game plays silently ({})", SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(DeviceSampleRate, AUDIO_S16SYS, 2, DeviceBufferSamples) != 0) {
        Log::Warning("No audio device: the game plays silently ({})", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(Channels);
    if (paused) Mix_Pause(-1);
    return true;
}

void AudioSystem::Play(const AudioClip& clip) {
    recentPlays.push_back({clip.Name(), world.TimeSinceStart()});
    if (recentPlays.size() > RecentPlayLimit) recentPlays.pop_front();
    if (!deviceOpen) return;
    if (Mix_Chunk* chunk = ChunkFor(clip)) Mix_PlayChannel(-1, chunk, 0);
}

Mix_Chunk* AudioSystem::ChunkFor(const AudioClip& clip) {
    if (const auto found = chunks.find(clip.Id()); found != chunks.end()) return found->second;
    const std::vector<std::uint8_t> wav = WavFile::Encode(clip);
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (chunk)
        Mix_VolumeChunk(chunk, static_cast<int>(std::lround(ClipVolume * MIX_MAX_VOLUME)));
    else
        Log::Warning("Cannot load the sound {}: it stays silent ({})", clip.Name(), Mix_GetError());
    chunks.emplace(clip.Id(), chunk);
    return chunk;
}

void AudioSystem::SetMasterVolume(float volume) {
    masterVolume = std::clamp(volume, 0.0f, 1.0f);
    ApplyOutputVolume();
}

void AudioSystem::FrameStart(World& frameWorld) {
    SetPaused(AppLifecycle::Current() == AppLifecycle::State::Background);
    if (paused || focusFade == 1.0f) return;
    focusFade = std::min(1.0f, focusFade + frameWorld.UnscaledDeltaTime() / FocusFadeSeconds);
    ApplyOutputVolume();
}

void AudioSystem::SetPaused(bool pause) {
    if (pause == paused) return;
    paused = pause;
    if (paused) focusFade = 0.0f;
    ApplyOutputVolume();
    if (!deviceOpen) return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

void AudioSystem::ApplyOutputVolume() {
    const int volume = static_cast<int>(std::lround(OutputVolume() * MIX_MAX_VOLUME));
    if (!deviceOpen || volume == appliedVolume) return;
    Mix_MasterVolume(volume);
    appliedVolume = volume;
}

}  // namespace engine
