#pragma once

#include "engine/physics/TriggerListener.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

namespace game {

// Lives on the hole's trigger volume and decides which floor each item stands on. The floor has two colliders:
// the solid floor without an opening and the cut floor with the hole's opening. An item normally rests on the
// solid floor and ignores the cut one; while it overlaps the trigger it ignores the solid floor instead, so an
// item whose centre of mass is over the opening tips in. Only item colliders are switched, and an item inside
// the trigger is kept awake: a sleeping body would never notice the floor vanish under it.
//
// An item that leaves the trigger after it has been collected (it has sunk to the collect depth) stays on
// the cut floor only. The hole moves faster than an item falls, so its trigger often slides off a falling
// item sideways; put back onto the solid floor it is already under, the item would be pushed up out of it
// and stand there again, counted but never switched off. An item that leaves before that may still be
// partly above the floor, and stands on the solid floor again.
class HoleIgnoreCollisions : public engine::Component, public engine::TriggerListener {
public:
    engine::Collider* groundCollider = nullptr;         // the solid floor
    engine::Collider* generatedMeshCollider = nullptr;  // the cut floor

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void OnEnable() override;

private:
    void IgnoreLayout();
    void CollideWithHoleOnly(engine::Collider& collider);
    void CollideWithGroundOnly(engine::Collider& collider);
    void SetKeepAwake(engine::Collider& collider, bool keepAwake);
};

}  // namespace game
