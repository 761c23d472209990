/*
 * Edits one tween's state through a weak reference. The setters, IsRunning and Cancel go through
 * Running, which gives null for an empty, expired or finished handle, so a setter then changes
 * nothing and still returns the handle for chaining. Changes land in the state that TweenSystem
 * reads on its next step.
 */
#include "engine/tween/TweenHandle.h"

namespace engine {

TweenState* TweenHandle::Running() const {
    TweenState* running = state.lock().get();
    // The system owns the state; the lock only tells whether it still exists.
    return running && !running->finished ? running : nullptr;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (TweenState* running = Running()) running->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetLoopPingPong() {
    if (TweenState* running = Running()) running->pingPong = true;
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    if (TweenState* running = Running()) running->onUpdate = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (TweenState* running = Running()) running->onComplete = std::move(callback);
    return *this;
}

bool TweenHandle::IsRunning() const {
    return Running() != nullptr;
}

void TweenHandle::Cancel() {
    // Only marks the state; TweenSystem erases it later, outside its update pass.
    if (TweenState* running = Running()) running->finished = true;
}

}  // namespace engine
