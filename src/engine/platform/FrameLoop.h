#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// What one run does each frame. The frame itself never blocks; waiting for the next frame is the loop
// driver's business: the desktop waits between frames, the browser calls back once per animation frame.
struct FrameLoopBody {
    // Start-up work left to the loop, in order, before its first frame. The browser runs one step per callback,
    // so no single task holds the page for long while the game starts; RunOnce (and so the desktop) runs all
    // that are left before its frame.
    std::vector<std::function<void()>> startSteps;
    std::function<bool()> frame;   // runs one frame; false once the run should stop
    std::function<void()> pace;    // desktop only: waits until the next frame is due
    std::function<void()> finish;  // once, after the last frame
    bool asFastAsPossible = false; // nothing to show: the browser need not wait for the display either
};

// The one frame loop of the game, driven by a plain loop on the desktop and by the page's per-frame callback
// in the browser. Both drivers run the same RunOnce, so a frame is the same frame on either.
class FrameLoop {
public:
    explicit FrameLoop(FrameLoopBody body) : body(std::move(body)) {}

    // One frame (after the start steps left), followed by the finish when it was the last one. False once
    // finished.
    bool RunOnce();

    // Desktop: frame after frame until the run stops, then returns. Browser: hands the loop to the page's
    // per-frame callback and returns at once; the loop lives until its finish.
    static void Run(std::unique_ptr<FrameLoop> loop);
    // The per-frame callback: `loop` is a released FrameLoop, deleted after its finish.
    static void Callback(void* loop);

private:
    // Runs the next start step; false when none is left.
    bool RunStartStep();

    FrameLoopBody body;
    size_t startStepsRun = 0;
    bool finished = false;
    bool framesRun = false;
};

}  // namespace engine
