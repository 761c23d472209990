/*
 * Ties a collider's time in the PhysicsWorld to its component's enabling and disabling, with the
 * world pointer looked up afresh on each enable.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/physics/ColliderBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
    if (body && physics) physics->Remove(*this);
    // Ignored pairs are listed on both sides, so each partner must drop its pointer here or keep a
    // dangling one.
    for (Collider* partner : ignoredColliders) std::erase(partner->ignoredColliders, this);
}

RigidBody* Collider::AttachedRigidBody() const {
    RigidBody* rigidBody = GetGameObject().GetComponent<RigidBody>();
    return rigidBody && rigidBody->IsActiveAndEnabled() ? rigidBody : nullptr;
}

void Collider::OnEnable() {
    physics = GetWorld().GetSystem<PhysicsWorld>();
    if (!physics) {
        Log::Warning("no PhysicsWorld in the world: the collider of {} has no effect", GetGameObject().Name());
        return;
    }
    physics->Add(*this);
}

void Collider::OnDisable() {
    if (physics) physics->Remove(*this);
}

void Collider::RefreshShape() {
    // A disabled collider skips this; its new description is read when shapes are next gathered.
    if (physics && body) physics->RefreshShape(*this);
}

}  // namespace engine
