#include "game/feedback/SceneVoice.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace game {

void SceneVoice::Attach(engine::GameObject& object, const char* missingLine) {
    owner = &object;
    audioSource = object.GetComponent<engine::AudioSource>();
    if (!audioSource) engine::Log::Warning("{}", missingLine);
}

void SceneVoice::Play(const engine::AudioClip* clip) const {
    if (audioSource) audioSource->PlayOneShot(clip);
}

void SceneVoice::PlayAfter(float seconds, const engine::AudioClip* clip) const {
    if (owner) engine::Tween::DelayedCall(*owner, seconds, [this, clip] { Play(clip); });
}

void SceneVoice::PlayItemDrop(const engine::AudioClip* clip) {
    if (itemDropLimit.TryStart(clip ? clip->Length() : 0.0f)) Play(clip);
}

void SceneVoice::PlaySwoosh(const engine::AudioClip* swoshOn, const engine::AudioClip* swoshOff) const {
    Play(swoshOn);
    PlayAfter(SwoshOffDelay, swoshOff);
}

}  // namespace game
