#pragma once

// Bullet-side helper of PhysicsWorld: included only by the physics sources.

#include <btBulletDynamicsCommon.h>

namespace engine::TriggerOverlap {

// The dispatcher's near callback: pairs with an object without contact response (a trigger) get no contact
// points. Bullet would otherwise run a penetration search (GJK then EPA, at perturbed orientations) between
// the trigger and every part of every item inside it each step, only for the points to be thrown away; what a
// trigger needs is whether the two overlap, which Overlaps tells with a distance query alone.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);

// Whether the trigger's convex shape and any convex part of the other object overlap, margins included: what
// a contact point at a distance of zero or less would have said. A shape that is not convex counts as
// overlapping wherever its bounds do.
bool Overlaps(const btCollisionObject& trigger, const btCollisionObject& other);

}  // namespace engine::TriggerOverlap
