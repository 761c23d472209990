#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

class Collider;

// Makes the collider on the same object a dynamic body. Settings may be changed at any time and apply at once.
// The body's frame is its centre of mass: the collider's shapes are offset by minus CenterOfMass, and the
// PhysicsWorld writes back the pivot pose, so the Transform stays at the object's pivot and the look, drawn
// from the pivot, lines up with the body. Writing the Transform of a dynamic body teleports it at the next
// physics step (velocity kept).
class RigidBody : public Component {
public:
    static constexpr float DefaultMass = 1.0f;  // kilograms, > 0

    float Mass() const { return mass; }
    void SetMass(float kilograms);
    bool UseGravity() const { return useGravity; }
    void SetUseGravity(bool value);
    // In the object's local coordinates relative to its pivot (before scale).
    glm::vec3 CenterOfMass() const { return centerOfMass; }
    void SetCenterOfMass(glm::vec3 local);

    // World velocities of the centre of mass; zero while the body is not in the world.
    glm::vec3 Velocity() const;
    void SetVelocity(glm::vec3 metresPerSecond);
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(glm::vec3 radiansPerSecond);

    bool IsSleeping() const;
    void WakeUp();
    // Keeps the body awake while set (an item near a floor that changes under it); clearing it lets the body
    // fall asleep again once it rests.
    void SetKeepAwake(bool keepAwake);
    bool KeepAwake() const { return keepAwake; }

    // The collider that carries this body: the first collider of the object, or null.
    Collider* GetCollider() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    float mass = DefaultMass;
    bool useGravity = true;
    bool keepAwake = false;
    glm::vec3 centerOfMass{0.0f};
};

}  // namespace engine
