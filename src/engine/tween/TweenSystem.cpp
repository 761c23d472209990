#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace engine {
namespace {

glm::vec3 WithAxis(glm::vec3 current, TweenAxis axis, glm::vec3 value) {
    switch (axis) {
        case TweenAxis::All:
            return value;
        case TweenAxis::X:
            current.x = value.x;
            break;
        case TweenAxis::Y:
            current.y = value.y;
            break;
        case TweenAxis::Z:
            current.z = value.z;
            break;
    }
    return current;
}

}  // namespace

TweenHandle TweenSystem::Start(TweenState state) {
    state.duration = std::max(state.duration, 0.0f);
    auto shared = std::make_shared<TweenState>(std::move(state));
    tweens.push_back(shared);
    return TweenHandle(shared);
}

void TweenSystem::Cancel(const GameObject& object) {
    for (const auto& tween : tweens)
        if (tween->targetId == object.Id()) tween->finished = true;
    RemoveFinishedUnlessUpdating();
}

void TweenSystem::CancelAll() {
    for (const auto& tween : tweens) tween->finished = true;
    RemoveFinishedUnlessUpdating();
}

std::size_t TweenSystem::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens.begin(), tweens.end(), [](const auto& tween) { return !tween->finished; }));
}

void TweenSystem::LateUpdate(World&, float seconds) {
    updating = true;
    // Tweens started by callbacks are appended behind this count and wait for the next frame. Nothing is
    // erased while updating, so each state stays alive (the vector may grow and move its pointers, not them).
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenState& tween = *tweens[i];
        if (!tween.finished) Advance(tween, seconds);
    }
    updating = false;
    RemoveFinishedUnlessUpdating();
}

void TweenSystem::SceneUnloading(World&) {
    CancelAll();
}

void TweenSystem::RemoveFinishedUnlessUpdating() {
    if (updating) return;
    std::erase_if(tweens, [](const auto& tween) { return tween->finished; });
}

void TweenSystem::Advance(TweenState& tween, float seconds) {
    GameObject* object = nullptr;
    if (tween.targetId != 0) {
        object = tween.target.Get();
        if (!object) {
            tween.finished = true;
            return;
        }
    }
    if (!tween.fromKnown && object) {
        tween.from = Read(tween, *object);
        tween.fromKnown = true;
    }

    tween.elapsed += seconds;
    bool reachedEnd = false;
    float progress = 1.0f;
    if (tween.pingPong) {
        if (tween.duration > 0.0f) {
            // Keep elapsed within one out-and-back cycle so precision does not drain over a long run.
            const float cycle = 2.0f * tween.duration;
            if (tween.elapsed >= cycle) tween.elapsed = std::fmod(tween.elapsed, cycle);
            const float phase = tween.elapsed / tween.duration;
            progress = phase <= 1.0f ? phase : 2.0f - phase;
        }
    } else if (tween.elapsed >= tween.duration) {
        reachedEnd = true;
    } else {
        progress = tween.elapsed / tween.duration;
    }

    if (tween.kind != TweenKind::Delay && object) {
        // The end value is written exactly, not as from + (to - from) * 1 with its rounding.
        const glm::vec3 value =
            reachedEnd ? tween.to : tween.from + (tween.to - tween.from) * ApplyEase(tween.ease, progress);
        Write(tween, *object, value);
        if (tween.finished) return;  // the value callback cancelled this tween
    }
    if (tween.onUpdate) {
        tween.onUpdate();
        if (tween.finished) return;
    }
    if (reachedEnd) {
        // Finished before the callback, so that a callback starting or cancelling tweens sees it as done.
        tween.finished = true;
        if (tween.onComplete) tween.onComplete();
    }
}

glm::vec3 TweenSystem::Read(const TweenState& tween, const GameObject& object) {
    const Transform& transform = object.GetTransform();
    switch (tween.kind) {
        case TweenKind::Position:
            return transform.Position();
        case TweenKind::LocalPosition:
            return transform.LocalPosition();
        case TweenKind::LocalScale:
            return transform.LocalScale();
        case TweenKind::Value:
        case TweenKind::Delay:
            break;
    }
    return tween.from;
}

void TweenSystem::Write(TweenState& tween, GameObject& object, glm::vec3 value) {
    Transform& transform = object.GetTransform();
    switch (tween.kind) {
        case TweenKind::Value:
            if (tween.onValue) tween.onValue(value.x);
            break;
        case TweenKind::Position:
            // The world position costs a walk up the parents: read it only when some axes must be kept.
            transform.SetPosition(
                tween.axis == TweenAxis::All ? value : WithAxis(transform.Position(), tween.axis, value));
            break;
        case TweenKind::LocalPosition:
            transform.SetLocalPosition(WithAxis(transform.LocalPosition(), tween.axis, value));
            break;
        case TweenKind::LocalScale:
            transform.SetLocalScale(value);
            break;
        case TweenKind::Delay:
            break;
    }
}

}  // namespace engine
