/*
 * Plays clips on an object's AudioSource, at once or after a delay. Attach must come first, as
 * until then the other methods make no sound.
 */
#include "game/feedback/SceneVoice.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSlot.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace game {

void SceneVoice::Attach(engine::GameObject& object, const char* missingLine) {
    owner = &object;
    audioSource = object.GetComponent<engine::AudioSource>();
    if (!audioSource) engine::Log::Warning("{}", missingLine);
}

void SceneVoice::Play(const engine::ClipSlot* clip) const {
    if (audioSource && clip) audioSource->PlayOneShot(clip->Get());
}

void SceneVoice::PlayAfter(float seconds, const engine::ClipSlot* clip) const {
    // The clip is fetched when the call fires, so one made during the wait still plays. The
    // callback holds this, so the voice must live as long as its owner's pending calls.
    if (owner) engine::Tween::DelayedCall(*owner, seconds, [this, clip] { Play(clip); });
}

bool SceneVoice::PlayItemDrop(const engine::ClipSlot* clip) {
    const engine::AudioClip* made = clip ? clip->Get() : nullptr;
    // A missing clip counts as length 0: it still takes this frame's turn, and the method returns
    // true although nothing is heard.
    if (!itemDropLimit.TryStart(made ? made->Length() : 0.0f)) return false;
    Play(clip);
    return true;
}

void SceneVoice::PlaySwoosh(const engine::ClipSlot* swoshOn, const engine::ClipSlot* swoshOff) const {
    Play(swoshOn);
    PlayAfter(SwoshOffDelay, swoshOff);
}

}  // namespace game
