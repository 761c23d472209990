#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/Synth.h"
#include "game/feedback/SoundSet.h"

namespace engine {
class BackgroundTasks;
}

namespace game {

// Makes the sound set off the frame loop, a slice at a time: each MakeSome renders about SliceSamples
// samples of one clip, and a finished clip goes into its slot at once, so the effects are ready long before
// the music. Start hands the slices to a runner (a thread on the desktop, tasks after the frames in the
// browser); the runner must be destroyed (which waits for its work) before the set is. Never started in a
// headless run, which makes no sound at all.
class SoundSetMaker {
public:
    // A few milliseconds of rendering in a release build here: a slice short enough to sit between frames.
    static constexpr std::size_t SliceSamples = 200000;

    explicit SoundSetMaker(SoundSet& set);

    static std::shared_ptr<SoundSetMaker> Start(SoundSet& set, engine::BackgroundTasks& tasks);

    // One slice; false once every clip is made or after Cancel.
    bool MakeSome();
    // From any thread: the slice running finishes, and no other starts.
    void Cancel() { cancelled = true; }

private:
    std::vector<SoundSet::Recipe> recipes;
    std::size_t next = 0;
    std::optional<engine::SynthRender> render;
    std::atomic<bool> cancelled{false};
};

}  // namespace game
