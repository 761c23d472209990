#pragma once

#include "game/core/MyDataValues.h"
#include "game/feedback/ItemDropRateLimit.h"

namespace engine {
class AudioSource;
class ClipSlot;
class GameObject;
}  // namespace engine

namespace game {

// What the sound systems of both playable scenes share: their object's AudioSource, the item-drop rate limit,
// and the swoosh pair that brackets the sliding side text. A clip left null, or not made yet, is skipped, and
// without an AudioSource every sound is. Delays are delayed calls on the owner, so a scene change discards a sound still
// waiting.
class SceneVoice {
public:
    // The side text's slide in, rest and most of its slide out, which the swoosh pair brackets.
    static constexpr float SwoshOffDelay =
        MyDataValues::SideTextMoveTime * 1.5f + MyDataValues::SideTextDisplayTime;

    // Takes the owner's AudioSource; without one logs missingLine as a warning.
    void Attach(engine::GameObject& owner, const char* missingLine);
    void Play(const engine::ClipSlot* clip) const;
    void PlayAfter(float seconds, const engine::ClipSlot* clip) const;
    // Plays the clip unless the previous item-drop sound is still running (see ItemDropRateLimit); true when
    // it started.
    bool PlayItemDrop(const engine::ClipSlot* clip);
    // swoshOn at once, swoshOff SwoshOffDelay later.
    void PlaySwoosh(const engine::ClipSlot* swoshOn, const engine::ClipSlot* swoshOff) const;
    // Each frame, with the frame's seconds.
    void Update(float seconds) { itemDropLimit.Update(seconds); }

private:
    engine::GameObject* owner = nullptr;
    engine::AudioSource* audioSource = nullptr;
    ItemDropRateLimit itemDropLimit;
};

}  // namespace game
