/*
 * Turns each tween or delayed-call request into a TweenState and hands it to the world's
 * TweenSystem, which owns and advances it from then on. Object-bound requests pass through
 * StartOn, which ties the state to its target; the world-bound delayed call goes to the system
 * directly. Nothing is written or called at the moment of starting: the first step comes in a
 * LateUpdate pass.
 */
#include "engine/tween/Tween.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"

namespace engine {
namespace {

TweenSystem* FindSystem(const World& world) {
    TweenSystem* system = world.GetSystem<TweenSystem>();
    // One flag for the whole process, so a second world without a system logs nothing.
    static bool reported = false;
    if (!system && !reported) {
        reported = true;
        Log::Error("No TweenSystem in the world: tweens and delayed calls are skipped");
    }
    return system;
}

TweenHandle StartOn(GameObject& object, TweenState state) {
    TweenSystem* system = FindSystem(object.GetWorld());
    if (!system) return {};
    // Both are needed: Cancel matches tweens by the id, while each step uses the reference to
    // notice that the object has died.
    state.targetId = object.Id();
    state.target = ObjectRef(object);
    return system->Start(std::move(state));
}

TweenHandle StartTransformTween(GameObject& object, TweenKind kind, TweenAxis axis, glm::vec3 target,
                                float seconds) {
    // fromKnown stays false, so the start is read at the first step, after any move made in
    // between.
    TweenState state;
    state.kind = kind;
    state.axis = axis;
    state.to = target;
    state.duration = seconds;
    return StartOn(object, std::move(state));
}

TweenState MakeDelay(float seconds, std::function<void()> call) {
    TweenState state;
    state.kind = TweenKind::Delay;
    state.duration = seconds;
    // A delay has no start value to read.
    state.fromKnown = true;
    state.onComplete = std::move(call);
    return state;
}

}  // namespace

TweenHandle Tween::Value(GameObject& object, float from, float to, float seconds,
                         std::function<void(float)> onValue) {
    TweenState state;
    state.kind = TweenKind::Value;
    // Only x reaches onValue. From 0 to 10 over 2 seconds, a linear tween hands over 2.5 after 0.5
    // seconds.
    state.from = glm::vec3(from);
    state.to = glm::vec3(to);
    state.fromKnown = true;
    state.duration = seconds;
    state.onValue = std::move(onValue);
    return StartOn(object, std::move(state));
}

TweenHandle Tween::Move(GameObject& object, glm::vec3 worldPosition, float seconds) {
    return StartTransformTween(object, TweenKind::Position, TweenAxis::All, worldPosition, seconds);
}

TweenHandle Tween::MoveLocal(GameObject& object, glm::vec3 localPosition, float seconds) {
    return StartTransformTween(object, TweenKind::LocalPosition, TweenAxis::All, localPosition, seconds);
}

// A one-axis move takes its value in every component: the tween writes only its own axis of it.
TweenHandle Tween::MoveX(GameObject& object, float worldX, float seconds) {
    return StartTransformTween(object, TweenKind::Position, TweenAxis::X, glm::vec3(worldX), seconds);
}

TweenHandle Tween::MoveY(GameObject& object, float worldY, float seconds) {
    return StartTransformTween(object, TweenKind::Position, TweenAxis::Y, glm::vec3(worldY), seconds);
}

TweenHandle Tween::MoveZ(GameObject& object, float worldZ, float seconds) {
    return StartTransformTween(object, TweenKind::Position, TweenAxis::Z, glm::vec3(worldZ), seconds);
}

TweenHandle Tween::MoveLocalX(GameObject& object, float localX, float seconds) {
    return StartTransformTween(object, TweenKind::LocalPosition, TweenAxis::X, glm::vec3(localX), seconds);
}

TweenHandle Tween::MoveLocalY(GameObject& object, float localY, float seconds) {
    return StartTransformTween(object, TweenKind::LocalPosition, TweenAxis::Y, glm::vec3(localY), seconds);
}

TweenHandle Tween::MoveLocalZ(GameObject& object, float localZ, float seconds) {
    return StartTransformTween(object, TweenKind::LocalPosition, TweenAxis::Z, glm::vec3(localZ), seconds);
}

TweenHandle Tween::Scale(GameObject& object, glm::vec3 localScale, float seconds) {
    return StartTransformTween(object, TweenKind::LocalScale, TweenAxis::All, localScale, seconds);
}

TweenHandle Tween::DelayedCall(GameObject& object, float seconds, std::function<void()> call) {
    // Zero or negative seconds still wait for the system's next update pass; the call never runs
    // inside this function.
    return StartOn(object, MakeDelay(seconds, std::move(call)));
}

TweenHandle Tween::DelayedCall(World& world, float seconds, std::function<void()> call) {
    TweenSystem* system = FindSystem(world);
    if (!system) return {};
    // targetId stays 0, so no object's death stops this call; whatever it captures must outlive
    // the wait.
    return system->Start(MakeDelay(seconds, std::move(call)));
}

void Tween::Cancel(GameObject& object) {
    // Matches this object's id alone, so tweens on its children keep running.
    if (TweenSystem* system = FindSystem(object.GetWorld())) system->Cancel(object);
}

void Tween::CancelAll(World& world) {
    if (TweenSystem* system = FindSystem(world)) system->CancelAll();
}

}  // namespace engine
