#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;
class RigidBody;
class ShapeList;
struct ColliderBody;
struct ColliderAccess;

// The base of every collider: the component that puts its object into the PhysicsWorld. While it is enabled
// its object has one Bullet collision object, made on enable and removed on disable:
//   - with an enabled RigidBody on the same object: a dynamic body whose frame is the centre of mass; the
//     PhysicsWorld writes its pose into the Transform after every step;
//   - otherwise static: it follows its Transform (position, rotation, scale) whenever that pose changed;
//   - a TriggerVolume has no contact response and reports what overlaps it (TriggerListener).
// One collider per object: pair ignoring works per collider, and a body takes its shape from the first
// collider of its object. Without a PhysicsWorld in the World a collider logs a warning and does nothing.
class Collider : public Component {
public:
    ~Collider() override;

    // Stable and unique within the world, given in the order colliders are first enabled: the sort key of
    // trigger reports.
    std::uint64_t Id() const { return id; }
    // The enabled RigidBody of this object, or null.
    RigidBody* AttachedRigidBody() const;
    virtual bool IsTrigger() const { return false; }
    // Whether it is in the physics world right now.
    bool IsInWorld() const { return body != nullptr; }

protected:
    Collider();

    void OnEnable() override;
    void OnDisable() override;
    // Rebuilds the Bullet shape after a change of the collider's description, keeping the body and its pairs'
    // ignore state. Does nothing while not in the world.
    void RefreshShape();

private:
    friend class PhysicsWorld;
    friend struct ColliderAccess;

    // Adds the collider's shapes in the object's local, unscaled coordinates.
    virtual void AddShapes(ShapeList& shapes) const = 0;
    // Flags the Bullet object needs beyond the ones its kind implies.
    virtual int ExtraCollisionFlags() const { return 0; }

    PhysicsWorld* physics = nullptr;
    std::unique_ptr<ColliderBody> body;
    std::vector<Collider*> ignoredColliders;  // both sides of every ignored pair list each other
    std::uint64_t id = 0;
};

}  // namespace engine
