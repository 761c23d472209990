/*
 * Turns play requests into SDL_mixer channels and chunks, and keeps the mixer in step with this
 * object's own state. Requests, volume, ducking and pause are tracked with or without a device,
 * and OpenDevice brings a newly opened one up to date. Clips become chunks through ChunkFor,
 * cached by id until the destructor. FrameStart drives what moves with time, in real seconds: the
 * clock, the duck, the pause and the focus fade.
 */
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
    // A start in the background begins paused and at zero, so the first frame in front resumes and
    // fades in like any other return.
    paused = AppLifecycle::Current() == AppLifecycle::State::Background;
    focusFade = paused ? 0.0f : 1.0f;
}

AudioSystem::~AudioSystem() {
    // Chunks are made only while a device is open, so without one there is nothing to free.
    // Channels halt before their chunks go, and the mixer closes before the SDL subsystem under
    // it.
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
    // Volume and music set while there was no device never reached the mixer, so they are sent
    // now.
    ApplyOutputVolume();
    StartMusicOnDevice();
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
    Mix_ReserveChannels(MusicChannels);
    if (paused) Mix_Pause(-1);
    return true;
}

void AudioSystem::Play(const AudioClip& clip) {
    recentPlays.push_back({clip.Name(), world.TimeSinceStart()});
    if (recentPlays.size() > RecentPlayLimit) recentPlays.pop_front();
    // The max keeps the latest end: with a 0.5 s effect started at 10.0, a 0.1 s click at 10.2
    // leaves 10.5.
    effectsEnd = std::max(effectsEnd, realClock + clip.Length());
    if (!deviceOpen) return;
    if (Mix_Chunk* chunk = ChunkFor(clip, ClipVolume)) Mix_PlayChannel(-1, chunk, 0);
}

namespace {

constexpr int FadeMilliseconds = static_cast<int>(AudioSystem::MusicFadeSeconds * 1000.0f);

}  // namespace

void AudioSystem::PlayMusic(const AudioClip& loop) {
    if (music == &loop) return;
    music = &loop;
    StartMusicOnDevice();
}

void AudioSystem::StopMusic() {
    music = nullptr;
    if (deviceOpen) Mix_FadeOutChannel(musicChannel, FadeMilliseconds);
}

void AudioSystem::SetMusicOn(bool on) {
    if (musicOn == on) return;
    musicOn = on;
    if (!deviceOpen || paused) return;  // a return from the background applies the switch
    for (int channel = 0; channel < MusicChannels; ++channel) {
        if (on)
            Mix_Resume(channel);
        else
            Mix_Pause(channel);
    }
}

void AudioSystem::StartMusicOnDevice() {
    if (!deviceOpen || !music) return;
    Mix_Chunk* chunk = ChunkFor(*music, MusicVolume * musicDuck);
    if (!chunk) return;
    if (Mix_Playing(musicChannel)) Mix_FadeOutChannel(musicChannel, FadeMilliseconds);
    // Alternates between channels 0 and 1, so the old loop fades out on one while the new one
    // fades in on the other. After quick changes an earlier loop may still be fading here, and the
    // halt cuts it.
    musicChannel = (musicChannel + 1) % MusicChannels;
    Mix_HaltChannel(musicChannel);
    // ChunkFor sets a volume only when it makes the chunk; a cached one may still hold an older
    // duck level or ClipVolume.
    Mix_VolumeChunk(chunk, static_cast<int>(std::lround(MusicVolume * musicDuck * MIX_MAX_VOLUME)));
    appliedMusicVolume = -1;
    if (Mix_FadeInChannel(musicChannel, chunk, -1, FadeMilliseconds) < 0) return;
    if (!musicOn || paused) Mix_Pause(musicChannel);
}

Mix_Chunk* AudioSystem::ChunkFor(const AudioClip& clip, float volume) {
    if (const auto found = chunks.find(clip.Id()); found != chunks.end()) return found->second;
    const std::vector<std::uint8_t> wav = WavFile::Encode(clip);
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (chunk)
        Mix_VolumeChunk(chunk, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    else
        Log::Warning("Cannot load the sound {}: it stays silent ({})", clip.Name(), Mix_GetError());
    // A failed clip is stored as null, so it is neither encoded nor warned about again.
    chunks.emplace(clip.Id(), chunk);
    return chunk;
}

void AudioSystem::SetMasterVolume(float volume) {
    masterVolume = std::clamp(volume, 0.0f, 1.0f);
    ApplyOutputVolume();
}

void AudioSystem::FrameStart(World& frameWorld) {
    const float seconds = frameWorld.UnscaledDeltaTime();
    realClock += seconds;
    UpdateDuck(seconds);
    SetPaused(AppLifecycle::Current() == AppLifecycle::State::Background);
    // The min below lands on exactly 1, which ends the fade; a 0.1 s frame adds 0.1 / 0.4 = 0.25.
    if (paused || focusFade == 1.0f) return;
    focusFade = std::min(1.0f, focusFade + seconds / FocusFadeSeconds);
    ApplyOutputVolume();
}

// Every channel stops where it stands; on return the effects go on, and the music if its switch is on.
void AudioSystem::SetPaused(bool pause) {
    if (pause == paused) return;
    paused = pause;
    // With the output at zero before the pause, the channels later resume in silence and
    // FrameStart raises the level from there.
    if (paused) focusFade = 0.0f;
    ApplyOutputVolume();
    if (!deviceOpen) return;
    if (paused) {
        Mix_Pause(-1);
        return;
    }
    Mix_Resume(-1);
    if (!musicOn)
        for (int channel = 0; channel < MusicChannels; ++channel) Mix_Pause(channel);
}

// Real time, not game time: a button's click in the paused settings panel ducks the music too.
void AudioSystem::UpdateDuck(float seconds) {
    const float range = 1.0f - DuckedMusic;
    // The range is 0.55, so a 0.02 s frame lowers the level by about 0.18 but raises it by only
    // 0.022.
    if (realClock < effectsEnd)
        musicDuck = std::max(DuckedMusic, musicDuck - range * seconds / DuckSeconds);
    else
        musicDuck = std::min(1.0f, musicDuck + range * seconds / UnduckSeconds);
    const int volume = static_cast<int>(std::lround(MusicVolume * musicDuck * MIX_MAX_VOLUME));
    if (!deviceOpen || !music || volume == appliedMusicVolume) return;
    // The chunk's volume, not the channel's: the channel's belongs to the fades between loops.
    if (const auto found = chunks.find(music->Id()); found != chunks.end() && found->second)
        Mix_VolumeChunk(found->second, volume);
    appliedMusicVolume = volume;
}

void AudioSystem::ApplyOutputVolume() {
    const int volume = static_cast<int>(std::lround(OutputVolume() * MIX_MAX_VOLUME));
    // Without a device appliedVolume stays -1, which matches no volume, so the first call after
    // opening gets through.
    if (!deviceOpen || volume == appliedVolume) return;
    Mix_MasterVolume(volume);
    appliedVolume = volume;
}

}  // namespace engine
