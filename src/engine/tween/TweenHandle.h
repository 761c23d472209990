#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenState.h"

namespace engine {

// A weak handle to one tween, for configuring it right after it is started:
//   Tween::Scale(object, glm::vec3(1.0f), 0.35f).SetEase(Ease::OutBack).OnComplete([this] { ShowNow(); });
// Every setter is a no-op once the tween has finished, was cancelled, or was never started (no TweenSystem),
// so a handle can be kept and used at any time. A callback must not replace its own tween's callbacks.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    TweenHandle& SetEase(Ease ease);
    // Plays to the target and back again, endlessly; the completion callback never runs.
    TweenHandle& SetLoopPingPong();
    // Runs after every update of the tween, once the new value is written.
    TweenHandle& OnUpdate(std::function<void()> callback);
    // Runs once, in the update in which the tween reaches its end, after the final value is written.
    TweenHandle& OnComplete(std::function<void()> callback);

    bool IsRunning() const;
    // Stops this tween where it is, without running its completion callback.
    void Cancel();

private:
    TweenState* Running() const;

    std::weak_ptr<TweenState> state;
};

}  // namespace engine
