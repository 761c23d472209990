/*
 * Keeps triggers out of contact generation and answers separately whether they overlap something.
 * While Bullet steps, the near callback drops their pairs; afterwards PhysicsWorld::ReportTriggers
 * passes each dynamic body in a ghost's pair cache to Overlaps, which descends through compounds
 * to convex shapes and measures distance.
 */
#include "engine/physics/TriggerOverlap.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace engine::TriggerOverlap {
namespace {

bool IsTrigger(const btCollisionObject* object) { return !object->hasContactResponse(); }

bool ConvexOverlap(const btConvexShape& a, const btTransform& aPose, const btConvexShape& b, const btTransform& bPose) {
    btGjkEpaSolver2::sResults results;
    // Distance works on the shapes without their margins and answers false when those already overlap.
    if (!btGjkEpaSolver2::Distance(&a, aPose, &b, bPose, bPose.getOrigin() - aPose.getOrigin(), results))
        return true;
    // The margins are added back here: with 0.04 on each shape, a gap of 0.07 overlaps and 0.09
    // does not.
    return results.distance <= a.getMargin() + b.getMargin();
}

bool ShapeOverlaps(const btConvexShape& trigger, const btTransform& triggerPose, const btCollisionShape& shape,
                   const btTransform& pose) {
    if (shape.isCompound()) {
        const auto& compound = static_cast<const btCompoundShape&>(shape);
        // Child transforms are relative to their compound, so the parent pose multiplies from the
        // left, at every nesting level.
        for (int i = 0; i < compound.getNumChildShapes(); ++i)
            if (ShapeOverlaps(trigger, triggerPose, *compound.getChildShape(i), pose * compound.getChildTransform(i)))
                return true;
        return false;
    }
    // No test is made here, so the answer relies on the caller passing pairs whose bounds already
    // meet.
    if (!shape.isConvex()) return true;
    return ConvexOverlap(trigger, triggerPose, static_cast<const btConvexShape&>(shape), pose);
}

}  // namespace

void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // Only the narrow phase is skipped; the ghost's own pair cache is filled by the broadphase.
    if (IsTrigger(a) || IsTrigger(b)) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

bool Overlaps(const btCollisionObject& trigger, const btCollisionObject& other) {
    const btCollisionShape& shape = *trigger.getCollisionShape();
    if (!shape.isConvex()) return true;
    return ShapeOverlaps(static_cast<const btConvexShape&>(shape), trigger.getWorldTransform(),
                         *other.getCollisionShape(), other.getWorldTransform());
}

}  // namespace engine::TriggerOverlap
