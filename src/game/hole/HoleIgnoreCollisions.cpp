#include "game/hole/HoleIgnoreCollisions.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"
#include "game/core/HoleBackendEvents.h"
#include "game/hole/Item.h"

namespace game {

void HoleIgnoreCollisions::OnEnable() {
    subscriptions.Add(HoleBackendEvents::OnLayoutLoad, this, &HoleIgnoreCollisions::IgnoreLayout);
}

void HoleIgnoreCollisions::IgnoreLayout() {
    for (Item* item : GetWorld().FindObjectsOfType<Item>()) {
        if (auto* collider = item->GetGameObject().GetComponent<engine::Collider>()) CollideWithGroundOnly(*collider);
    }
}

void HoleIgnoreCollisions::OnTriggerEnter(engine::Collider& other) {
    if (!other.GetGameObject().GetComponent<Item>()) return;
    CollideWithHoleOnly(other);
    SetKeepAwake(other, true);
}

void HoleIgnoreCollisions::OnTriggerExit(engine::Collider& other) {
    const Item* item = other.GetGameObject().GetComponent<Item>();
    if (!item) return;
    if (item->HasPointCollected()) return;
    CollideWithGroundOnly(other);
    SetKeepAwake(other, false);
}

void HoleIgnoreCollisions::CollideWithHoleOnly(engine::Collider& collider) {
    auto* physics = GetWorld().GetSystem<engine::PhysicsWorld>();
    if (!physics) return;
    if (groundCollider) physics->IgnoreCollision(collider, *groundCollider, true);
    if (generatedMeshCollider) physics->IgnoreCollision(collider, *generatedMeshCollider, false);
}

void HoleIgnoreCollisions::CollideWithGroundOnly(engine::Collider& collider) {
    auto* physics = GetWorld().GetSystem<engine::PhysicsWorld>();
    if (!physics) return;
    if (groundCollider) physics->IgnoreCollision(collider, *groundCollider, false);
    if (generatedMeshCollider) physics->IgnoreCollision(collider, *generatedMeshCollider, true);
}

void HoleIgnoreCollisions::SetKeepAwake(engine::Collider& collider, bool keepAwake) {
    if (engine::RigidBody* body = collider.AttachedRigidBody()) body->SetKeepAwake(keepAwake);
}

}  // namespace game
