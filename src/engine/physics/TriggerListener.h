#pragma once

namespace engine {

class Collider;

// Implemented by components that want to hear what enters and leaves a TriggerVolume on their own object.
// PhysicsWorld calls these after each Bullet step, never from inside Bullet: for each trigger in the order the
// triggers were enabled, first every collider that left (ascending Collider::Id), then every collider that
// entered (ascending Id), each delivered to the object's enabled listeners in component order. Only colliders
// of dynamic rigid bodies are reported. A collider that is disabled or destroyed while inside is dropped
// without an exit call. Handlers may change ignores, wake bodies, move objects and deactivate or destroy them.
class TriggerListener {
public:
    virtual ~TriggerListener() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace engine
