#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/physics/TriggerListener.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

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
//
// A hole that races on closes the cut floor under an item that has only begun to sink, and would lift it
// back out. So an item whose centre of mass has passed inside the opening, and which has then sunk SinkDepth
// below the floor, is let go of both floors for good: it falls on, at any speed of the hole. An item that
// only brushed the rim never had its centre there and comes back up; one larger than the opening rests on its
// rim and never sinks that deep.
class CutFloor;

class HoleIgnoreCollisions : public engine::Component, public engine::TriggerListener {
public:
    static constexpr float SinkDepth = 0.1f;  // metres the item's pivot must be below the floor to be let go

    engine::Collider* groundCollider = nullptr;         // the solid floor
    engine::Collider* generatedMeshCollider = nullptr;  // the cut floor
    const CutFloor* cutFloor = nullptr;                 // where the opening is

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void OnEnable() override;
    void PhysicsStep(float seconds) override;

private:
    void IgnoreLayout();
    void CollideWithHoleOnly(engine::Collider& collider);
    void CollideWithGroundOnly(engine::Collider& collider);
    void SetKeepAwake(engine::Collider& collider, bool keepAwake);
    void LetFall(engine::Collider& collider);
    bool CentreOverTheOpening(const engine::Collider& collider) const;

    struct Inside {
        engine::ObjectRef object;  // the item, which may be switched off or destroyed while inside
        engine::Collider* collider;
        bool centreWasOver = false;  // its centre of mass has been over the opening
    };
    std::vector<Inside> inside;                // items in the trigger that still rest on a floor
    std::unordered_set<std::uint64_t> fallen;  // ids of the colliders let go of both floors
};

}  // namespace game
