#pragma once

namespace game {

// The item-drop sound's rate limit, the same in both playable scenes: a drop sound starts only when the one
// before it has played to its end, so however many items fall in one frame the sound never overlaps itself.
// A clip of length 0 (one left unset, or an empty one) would hold nothing back, and a frame that swallows a
// hundred items would start a hundred sounds: so at most one starts per frame whatever the clip's length.
class ItemDropRateLimit {
public:
    // Each frame: the time left shrinks while it is above 0.
    void Update(float seconds) {
        if (timeRemainItemDrop > 0.0f) timeRemainItemDrop -= seconds;
        startedThisFrame = false;
    }
    // On an item: true when its sound may start, and then the next waits clipLength seconds.
    bool TryStart(float clipLength) {
        if (timeRemainItemDrop > 0.0f || startedThisFrame) return false;
        timeRemainItemDrop = clipLength;
        startedThisFrame = true;
        return true;
    }
    float TimeRemainItemDrop() const { return timeRemainItemDrop; }

private:
    float timeRemainItemDrop = 0.0f;  // seconds before another item-drop sound may start
    bool startedThisFrame = false;
};

}  // namespace game
