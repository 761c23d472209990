/*
 * Moves item colliders between three states by switching their collision pairs with the two
 * floors: solid floor only, cut floor only, or neither. A layout load sets the first, entering the
 * trigger the second, and leaving it uncollected restores the first. The physics step watches the
 * items inside and puts the sunk ones in the third state, which later trigger events do not undo,
 * since both handlers check the fallen ids.
 */
#include "game/hole/HoleIgnoreCollisions.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"
#include "game/core/HoleBackendEvents.h"
#include "game/hole/CutFloor.h"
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
    if (!other.GetGameObject().GetComponent<Item>() || fallen.contains(other.Id())) return;
    CollideWithHoleOnly(other);
    SetKeepAwake(other, true);
    inside.push_back({engine::ObjectRef(other.GetGameObject()), &other});
}

void HoleIgnoreCollisions::OnTriggerExit(engine::Collider& other) {
    const Item* item = other.GetGameObject().GetComponent<Item>();
    if (!item) return;
    // Done before the early return, so a collected item leaves the watch list too.
    std::erase_if(inside, [&](const Inside& entry) { return entry.collider == &other; });
    if (item->HasPointCollected() || fallen.contains(other.Id())) return;
    CollideWithGroundOnly(other);
    SetKeepAwake(other, false);
}

void HoleIgnoreCollisions::PhysicsStep(float) {
    // The object reference is tested first because the collider beside it is a raw pointer, which
    // would dangle once the item is destroyed.
    std::erase_if(inside, [](const Inside& entry) { return !entry.object || !entry.collider->IsInWorld(); });
    for (std::size_t i = 0; i < inside.size();) {
        Inside& entry = inside[i];
        // Latched: once the centre has been over the opening it stays counted, even if the hole
        // has raced on before the item sinks far enough.
        entry.centreWasOver = entry.centreWasOver || CentreOverTheOpening(*entry.collider);
        // With a SinkDepth of 0.1, an item at y -0.05 goes on waiting and one at -0.12 is let go.
        if (!entry.centreWasOver || entry.collider->GetTransform().Position().y > -SinkDepth) {
            ++i;
            continue;
        }
        LetFall(*entry.collider);
        // The next entry slides into this place, so the index stays put.
        inside.erase(inside.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

bool HoleIgnoreCollisions::CentreOverTheOpening(const engine::Collider& collider) const {
    if (!cutFloor) return false;
    const engine::RigidBody* body = collider.AttachedRigidBody();
    // The centre of mass is taken in local space and then transformed, so a tilted item is tested
    // where its mass is; without a body the pivot stands in.
    const glm::vec3 local = body ? body->CenterOfMass() : glm::vec3(0.0f);
    const glm::vec3 centre(collider.GetTransform().LocalToWorld() * glm::vec4(local, 1.0f));
    return cutFloor->OpeningContains({centre.x, centre.z});
}

void HoleIgnoreCollisions::LetFall(engine::Collider& collider) {
    auto* physics = GetWorld().GetSystem<engine::PhysicsWorld>();
    if (!physics) return;
    if (groundCollider) physics->IgnoreCollision(collider, *groundCollider, true);
    if (generatedMeshCollider) physics->IgnoreCollision(collider, *generatedMeshCollider, true);
    // Ids are never taken out again, which is what keeps a later enter or exit from giving the
    // item a floor back.
    fallen.insert(collider.Id());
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
