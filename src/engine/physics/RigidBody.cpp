/*
 * Holds a body's mass, gravity and centre of mass as plain fields and passes changes to Bullet
 * while a Bullet body exists. Each call looks that body up afresh through the object's collider,
 * since a rebuild replaces the Bullet object. Velocities have no field here: they are read from
 * and written to Bullet directly, so setting one without a body has no effect. Enabling and
 * disabling rebuild the collider's Bullet object.
 */
#include "engine/physics/RigidBody.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Null when there is no solid collider, when it is outside the world, or when its Bullet object is
// not a rigid body.
btRigidBody* BulletBody(const RigidBody& rigidBody) {
    Collider* collider = rigidBody.GetCollider();
    return collider && collider->IsInWorld() ? ColliderAccess::Body(*collider).rigidBody : nullptr;
}

}  // namespace

// Triggers are skipped, so a TriggerVolume ahead of the solid collider on the same object is never
// chosen.
Collider* RigidBody::GetCollider() const {
    for (Collider* collider : GetGameObject().GetComponents<Collider>())
        if (!collider->IsTrigger()) return collider;
    return nullptr;
}

void RigidBody::SetMass(float kilograms) {
    // Bullet treats zero mass as static, so 0 or -5 becomes 0.001 kg and the body stays dynamic.
    mass = std::max(kilograms, 0.001f);
    if (Collider* collider = GetCollider(); collider && BulletBody(*this)) ColliderAccess::Physics(*collider).ApplyBodySettings(*collider);
}

void RigidBody::SetUseGravity(bool value) {
    useGravity = value;
    if (Collider* collider = GetCollider(); collider && BulletBody(*this)) ColliderAccess::Physics(*collider).ApplyBodySettings(*collider);
}

void RigidBody::SetCenterOfMass(glm::vec3 local) {
    centerOfMass = local;
    // The body frame moves with the centre of mass: the shape offsets change, so the body is rebuilt.
    if (Collider* collider = GetCollider(); collider && BulletBody(*this)) ColliderAccess::Physics(*collider).Rebuild(*collider);
}

glm::vec3 RigidBody::Velocity() const {
    const btRigidBody* body = BulletBody(*this);
    return body ? ToGlm(body->getLinearVelocity()) : glm::vec3(0.0f);
}

void RigidBody::SetVelocity(glm::vec3 metresPerSecond) {
    if (btRigidBody* body = BulletBody(*this)) {
        body->setLinearVelocity(ToBullet(metresPerSecond));
        // Setting a velocity does not wake a sleeping Bullet body, which would otherwise stay
        // where it is.
        body->activate(true);
    }
}

glm::vec3 RigidBody::AngularVelocity() const {
    const btRigidBody* body = BulletBody(*this);
    return body ? ToGlm(body->getAngularVelocity()) : glm::vec3(0.0f);
}

void RigidBody::SetAngularVelocity(glm::vec3 radiansPerSecond) {
    if (btRigidBody* body = BulletBody(*this)) {
        body->setAngularVelocity(ToBullet(radiansPerSecond));
        body->activate(true);
    }
}

bool RigidBody::IsSleeping() const {
    const btRigidBody* body = BulletBody(*this);
    // A body that merely wants to deactivate still counts as awake.
    return body && body->getActivationState() == ISLAND_SLEEPING;
}

void RigidBody::WakeUp() {
    if (btRigidBody* body = BulletBody(*this)) body->activate(true);
}

void RigidBody::SetKeepAwake(bool value) {
    keepAwake = value;
    if (btRigidBody* body = BulletBody(*this)) ApplyKeepAwake(*body, keepAwake);
}

void RigidBody::OnEnable() {
    Collider* collider = GetCollider();
    if (collider && collider->IsInWorld() && !BulletBody(*this)) ColliderAccess::Physics(*collider).Rebuild(*collider);
}

void RigidBody::OnDisable() {
    if (Collider* collider = GetCollider(); collider && BulletBody(*this)) ColliderAccess::Physics(*collider).Rebuild(*collider);
}

}  // namespace engine
