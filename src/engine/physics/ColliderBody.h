#pragma once

// Bullet-side state of colliders: included only by the physics sources, so the component headers stay free of
// Bullet.

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionDispatch/btGhostObject.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderPart.h"
#include "engine/physics/FlatTriangleContact.h"

namespace engine {

class Collider;

inline btVector3 ToBullet(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

// The shapes a collider is made of, each at a local pose in the object's unscaled coordinates.
class ShapeList {
public:
    struct Entry {
        btCollisionShape* shape;
        glm::vec3 position;
        glm::quat rotation;
    };

    void AddPart(const ColliderPart& part);
    // A shape owned by the collider itself (a mesh), placed at the object's pivot.
    void AddBorrowed(btCollisionShape* shape) { entries.push_back({shape, glm::vec3(0.0f), glm::quat(1, 0, 0, 0)}); }

    std::vector<Entry> entries;
    std::vector<std::unique_ptr<btCollisionShape>> owned;
};

struct BulletContext {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    FlatTriangleContacts flatTriangles{*configuration.getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE, TRIANGLE_SHAPE_PROXYTYPE)};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btGhostPairCallback ghostPairCallback;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

struct ColliderBody {
    ShapeList shapes;
    std::unique_ptr<btCollisionShape> compound;  // when the shapes do not collapse into one
    btCollisionShape* root = nullptr;
    std::unique_ptr<btCollisionObject> object;
    btRigidBody* rigidBody = nullptr;           // dynamic bodies only
    btPairCachingGhostObject* ghost = nullptr;  // triggers only
    // The body frame relative to the object's pivot: the centre of mass for a dynamic body, the single
    // shape's pose for a static one.
    glm::vec3 framePosition{0.0f};
    glm::quat frameRotation{1, 0, 0, 0};
    // The pivot pose last placed into Bullet or written from it: a difference means someone moved it.
    glm::vec3 syncedPosition{0.0f};
    glm::quat syncedRotation{1, 0, 0, 0};
    glm::vec3 syncedScale{1.0f};
    std::uint64_t syncedStamp = 0;  // the Transform's PoseStamp when the pose above was taken
    std::vector<Collider*> inside;  // triggers: what overlapped after the last step, by ascending id
};

// The physics sources' way into a collider's Bullet state.
struct ColliderAccess {
    static ColliderBody& Body(Collider& collider) { return *collider.body; }
    static PhysicsWorld& Physics(Collider& collider) { return *collider.physics; }
};

// Bullet's keep-awake state can only be left with forceActivationState: setActivationState ignores any
// change away from DISABLE_DEACTIVATION.
inline void ApplyKeepAwake(btRigidBody& body, bool keepAwake) {
    if (keepAwake) {
        body.activate(true);
        body.setActivationState(DISABLE_DEACTIVATION);
    } else if (body.getActivationState() == DISABLE_DEACTIVATION) {
        body.forceActivationState(ACTIVE_TAG);
        body.setDeactivationTime(0.0f);
    }
}

}  // namespace engine
