#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/WorldSystem.h"

class btDiscreteDynamicsWorld;

namespace engine {

class Collider;
class Component;
struct BulletContext;

// The Bullet world of a World, added once with World::AddSystem<PhysicsWorld>(). Colliders join it when they
// are enabled and leave it when they are disabled.
//
// Each fixed step (after every component's PhysicsStep), in this order:
//   1. static colliders and triggers whose Transform pose changed since they were last placed follow it;
//      dynamic bodies whose Transform was written by someone else are teleported to it;
//   2. Bullet steps once by the fixed step (stepSimulation(dt, 1, dt)): deterministic for a given order of
//      additions and calls;
//   3. every awake dynamic body writes its pivot pose into its Transform;
//   4. trigger enter and leave reports go out (TriggerListener.h).
// Everything runs on the main thread; nothing calls back from inside Bullet.
class PhysicsWorld : public WorldSystem {
public:
    static constexpr float Gravity = -9.81f;  // metres per second squared, along world y

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void FixedStep(World& world, float seconds) override;

    // Stops (or restarts) contacts between two colliders, at once: a pair already touching loses its contact
    // points in this call. The state lasts until switched back or until either collider is destroyed, also
    // across disabling and enabling. Repeating the current state costs nothing. Both bodies are woken by a
    // change, so a body that slept on a floor it now ignores falls, and one that ignores it no longer lands.
    void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    bool IsIgnoringCollision(const Collider& a, const Collider& b) const;

    // The Bullet world itself, for tools and benchmarks; game code goes through the components.
    btDiscreteDynamicsWorld& Bullet();

private:
    friend class Collider;
    friend class MeshCollider;
    friend class RigidBody;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    // Replaces the Bullet shape of a collider in the world after its description changed.
    void RefreshShape(Collider& collider);
    // Re-creates the Bullet object (a rigid body appeared or went), keeping velocities.
    void Rebuild(Collider& collider);
    void ApplyBodySettings(Collider& collider);

    void PlaceFromTransforms();
    void WriteDynamicPoses();
    void ReportTriggers();
    void SetBulletIgnore(Collider& a, Collider& b, bool ignore);
    void FlushPair(Collider& a, Collider& b);
    void WakeBodiesTouching(Collider& collider);
    void DropUnsupportedContacts(Collider& collider);

    // ReportTriggers' working storage, kept between steps so that a step allocates nothing.
    struct TriggerScratch {
        struct Report {
            Collider* trigger;
            Collider* other;
            bool entered;
        };
        std::vector<Report> reports;
        std::vector<Collider*> now, left, entered;
        std::vector<Component*> components;
    };

    std::unique_ptr<BulletContext> bullet;
    TriggerScratch triggerScratch;
    std::vector<Collider*> dynamicColliders;  // in the order added: the order poses are written
    std::vector<Collider*> staticColliders;
    std::vector<Collider*> triggers;
    std::uint64_t nextColliderId = 1;
};

}  // namespace engine
