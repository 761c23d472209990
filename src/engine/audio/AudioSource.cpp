/*
 * Hands one-shot clips to the World's AudioSystem, looked up once in OnCreate, so a play before
 * that is skipped like one without a system.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace engine {

void AudioSource::OnCreate() {
    system = GetWorld().GetSystem<AudioSystem>();
    if (!system) Log::Warning("No AudioSystem in the world: sounds are skipped");
}

void AudioSource::PlayOneShot(const AudioClip* clip) {
    if (system && clip) system->Play(*clip);
}

}  // namespace engine
