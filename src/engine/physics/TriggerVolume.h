#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderPart.h"

namespace engine {

// A volume with no contact response that reports the colliders of dynamic bodies overlapping it to the
// TriggerListener components of its object (see TriggerListener.h for when and in what order). It follows
// its Transform, position and scale, every step, so it can move and grow with what carries it. A Bullet
// ghost object, never a static body: static bodies sleep, and Bullet skips pairs of two sleepers.
//
// Bodies inside are not woken by the trigger itself; a listener that needs them awake (an item over a
// changing floor) calls RigidBody::SetKeepAwake.
class TriggerVolume : public Collider {
public:
    TriggerVolume() = default;
    explicit TriggerVolume(ColliderPart part) : part(part) {}

    bool IsTrigger() const override { return true; }
    const ColliderPart& Part() const { return part; }
    void SetPart(ColliderPart newPart);

private:
    void AddShapes(ShapeList& shapes) const override;

    ColliderPart part;
};

}  // namespace engine
