#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>

#include "engine/scene/World.h"
#include "engine/tween/Ease.h"

namespace engine {

// What a tween writes each update.
enum class TweenKind {
    Value,          // hands the interpolated float (x) to onValue
    Position,       // world position
    LocalPosition,  // position relative to the parent
    LocalScale,
    Delay,  // writes nothing: a delayed call, onComplete is the call
};

// Which components of a position tween are written; the others are left to whatever else moves the object.
enum class TweenAxis { All, X, Y, Z };

// One running tween, owned by the TweenSystem and edited through a TweenHandle.
struct TweenState {
    TweenKind kind = TweenKind::Delay;
    TweenAxis axis = TweenAxis::All;
    std::uint64_t targetId = 0;  // 0: bound to the world only (a delayed call with no object)
    ObjectRef target;
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    bool fromKnown = false;  // position and scale tweens read their start on their first update
    float duration = 0.0f;   // seconds of one pass, >= 0
    float elapsed = 0.0f;    // seconds into the current pass (ping-pong: into the current out-and-back cycle)
    Ease ease = Ease::Linear;
    bool pingPong = false;
    bool finished = false;  // completed, cancelled or its object died; removed after the current update
    std::function<void(float)> onValue;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
};

}  // namespace engine
