#pragma once

#include <atomic>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

// A place for a clip that is made later, perhaps on another thread: empty until Fill, then it holds that
// clip for the rest of its life, at a fixed address. Get may be called from any thread at any time and sees
// either nothing or the whole clip; Fill is called from one thread, and a second Fill is ignored.
class ClipSlot {
public:
    ClipSlot() = default;
    ClipSlot(const ClipSlot&) = delete;
    ClipSlot& operator=(const ClipSlot&) = delete;

    // The clip, or null while it is not made yet.
    const AudioClip* Get() const { return published.load(std::memory_order_acquire); }
    void Fill(AudioClip made) {
        if (Get()) return;
        clip = std::make_unique<AudioClip>(std::move(made));
        published.store(clip.get(), std::memory_order_release);
    }

private:
    std::unique_ptr<AudioClip> clip;
    std::atomic<const AudioClip*> published{nullptr};
};

}  // namespace engine
