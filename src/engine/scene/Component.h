#pragma once

#include "engine/events/Subscriptions.h"

namespace engine {

class GameObject;
class Transform;
class World;

// Base of everything attached to a GameObject. The World calls the lifecycle hooks below, on the main thread,
// in the order the components were created:
//   OnCreate     once, when the object first exists active in the hierarchy (for a template or a scene build:
//                after the whole tree is built, so siblings and other objects can be found);
//   OnEnable     each time the component becomes enabled and active in the hierarchy (after OnCreate);
//   OnStart      once, before the component's first PhysicsStep or Update;
//   PhysicsStep  each fixed step (50 Hz), before the physics world steps;
//   Update       each frame, with the frame's seconds (capped at 1/3 s, scaled by the time scale);
//   OnDisable    when it stops being enabled and active (also before it is destroyed); right after it the
//                engine ends every subscription in `subscriptions`;
//   OnDestroy    once, at the end of the frame in which its object was destroyed, or when its scene unloads.
// Hooks may create, activate, deactivate and destroy objects and queue scene loads; destruction and loads take
// effect at the end of the frame, so every pointer stays valid until then.
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& GetGameObject() const { return *owner; }
    Transform& GetTransform() const;
    World& GetWorld() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, on an object active in the hierarchy, created and not being destroyed.
    bool IsActiveAndEnabled() const;

protected:
    Component() = default;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    // The base hooks do nothing and say so: the world no longer calls them on a component that keeps them, so
    // a layout of a thousand resting items costs no call per item and frame. An override must not call them.
    virtual void PhysicsStep(float /*seconds*/) { stepsIdle = true; }
    virtual void Update(float /*seconds*/) { updatesIdle = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Event subscriptions made here (usually in OnEnable) end by themselves after OnDisable:
    //   subscriptions.Add(HoleGameplayEvents::OnTimeUp, this, &TimerUI::StopShaking);
    Subscriptions subscriptions;

private:
    // Runs OnDisable and then ends the component's subscriptions; the one way the engine disables.
    void Disable();

    friend class GameObject;
    friend class World;

    GameObject* owner = nullptr;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool enabledCalled = false;  // OnEnable has run and OnDisable has not yet balanced it
    bool parked = false;         // waits for its start off the pending list until it is enabled again
    bool destroyed = false;
    bool stepsIdle = false;    // PhysicsStep is the base one
    bool updatesIdle = false;  // Update is the base one
};

}  // namespace engine
