/*
 * Takes a run through its start steps, its frames and one finish, with RunOnce shared by both
 * drivers and the progress kept in the loop object between calls.
 */
#include "engine/platform/FrameLoop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/base/WebPage.h"

namespace engine {

bool FrameLoop::RunStartStep() {
    if (startStepsRun >= body.startSteps.size()) return false;
    body.startSteps[startStepsRun++]();
    return true;
}

bool FrameLoop::RunOnce() {
    if (finished) return false;
    while (RunStartStep()) {
    }
    if (body.frame()) return true;
    finished = true;
    if (body.finish) body.finish();
    return false;
}

void FrameLoop::Run(std::unique_ptr<FrameLoop> loop) {
#ifdef __EMSCRIPTEN__
    // Read before release() empties the pointer; the timing call comes last because it adjusts a
    // main loop that must already be set.
    const bool asFastAsPossible = loop->body.asFastAsPossible;
    emscripten_set_main_loop_arg(&FrameLoop::Callback, loop.release(), 0, false);
    if (asFastAsPossible) emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
#else
    while (loop->RunOnce()) {
        if (loop->body.pace) loop->body.pace();
    }
#endif
}

void FrameLoop::Callback(void* loop) {
    auto* self = static_cast<FrameLoop*>(loop);
    if (!self->finished && self->RunStartStep()) return;  // a slice of the start is this callback's whole work
    const bool first = !self->framesRun;
    self->framesRun = true;
    const bool running = self->RunOnce();
    if (first) WebPage::FirstFrameShown();
    if (running) return;
    // Takes back the ownership that Run released, so the loop is deleted when this scope ends,
    // after the browser's callback is cancelled.
    const std::unique_ptr<FrameLoop> finishedLoop(static_cast<FrameLoop*>(loop));
#ifdef __EMSCRIPTEN__
    emscripten_cancel_main_loop();
#endif
}

}  // namespace engine
