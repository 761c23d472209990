#pragma once

// The benchmarks' yardstick for physics: a Bullet world with nothing of ours in it, holding the bodies a
// benchmark gives our world.

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/geometry/TriangleMesh.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"
#include "game/content/ItemCatalog.h"

namespace bench {

// An item as both worlds place it: its pivot on the floor at (x, z), turned about the vertical.
struct BareItem {
    const game::ItemKind* kind;
    glm::vec2 position;
    float turnDegrees;
    bool onCutFloor;  // within reach of the opening: it ignores the solid floor instead of the cut one
};

// Bullet alone, built from Bullet's own classes as ../shared/yardsticks/bare_bullet.cpp is: its default
// configuration, dispatcher, broadphase and solver, its primitive shapes, and none
// of our code (no shape list, no box-against-flat-triangle routine, no edge fixing). The same bodies stand in
// the same places on the same two floors (the cut floor from the same triangles), beside the same trigger, with
// the same ignored pairs: the ratio is what our whole physics costs over a plain Bullet world doing the game's
// work.
class BareWorld {
public:
    // The cut floor's mesh lies in the (x, y) plane and is turned onto the floor, as the game's is; the trigger
    // is the hole's at its scale, at the origin.
    // With gameSettings the world turns on the two Bullet options the game uses (multipoint contact iterations,
    // separating-axis contacts with Bullet's polyhedral boxes): then the ratio leaves out what those options cost
    // and shows what our own layer and code add.
    BareWorld(const std::vector<BareItem>& layout, bool awake, const engine::TriangleMesh& mesh, float scale,
              bool gameSettings = false)
        : polyhedralBoxes(gameSettings) {
        world.setGravity(btVector3(0, engine::PhysicsWorld::Gravity, 0));
        if (gameSettings) {
            configuration.setConvexConvexMultipointIterations(3, 3);
            world.getDispatchInfo().m_enableSatConvex = true;
        }
        broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&ghostPairCallback);

        solidShape = std::make_unique<btBoxShape>(btVector3(48, 2, 83));
        solid = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(0, nullptr, solidShape.get()));
        solid->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -2, 45)));
        AddStatic(*solid);

        for (const glm::vec3& v : mesh.vertices) vertices.insert(vertices.end(), {v.x, v.y, v.z});
        for (std::uint32_t index : mesh.indices) indices.push_back(static_cast<int>(index));
        arrays = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(mesh.TriangleCount()), indices.data(), static_cast<int>(3 * sizeof(int)),
            static_cast<int>(mesh.vertices.size()), vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
        cutShape = std::make_unique<btBvhTriangleMeshShape>(arrays.get(), true);
        cut = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(0, nullptr, cutShape.get()));
        cut->setWorldTransform(btTransform(btQuaternion(btVector3(1, 0, 0), std::numbers::pi_v<float> / 2)));
        AddStatic(*cut);

        triggerShape = std::make_unique<btCylinderShape>(btVector3(1.1f, 4.25f, 1.1f));
        triggerShape->setLocalScaling(btVector3(scale, scale, scale));
        trigger = std::make_unique<btPairCachingGhostObject>();
        trigger->setCollisionShape(triggerShape.get());
        trigger->setCollisionFlags(trigger->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        trigger->setActivationState(DISABLE_DEACTIVATION);
        trigger->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -1.75f * scale, 0)));
        world.addCollisionObject(trigger.get(), btBroadphaseProxy::SensorTrigger, btBroadphaseProxy::DefaultFilter);

        for (const BareItem& item : layout) AddItem(item, awake || item.onCutFloor);
    }
    ~BareWorld() {
        for (auto& body : bodies) world.removeRigidBody(body.get());
        world.removeCollisionObject(trigger.get());
        world.removeRigidBody(cut.get());
        world.removeRigidBody(solid.get());
    }
    void IgnoreFloors() {
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            btRigidBody* floor = onCutFloor[i] ? solid.get() : cut.get();
            bodies[i]->setIgnoreCollisionCheck(floor, true);
            btOverlappingPairCache* cache = world.getPairCache();
            if (btBroadphasePair* pair =
                    cache->findPair(bodies[i]->getBroadphaseHandle(), floor->getBroadphaseHandle()))
                cache->cleanOverlappingPair(*pair, &dispatcher);
        }
    }
    void StepOnce() { world.stepSimulation(engine::World::FixedDeltaTime, 1, engine::World::FixedDeltaTime); }
    int Awake() const {
        int awake = 0;
        for (const auto& body : bodies) awake += body->isActive() ? 1 : 0;
        return awake;
    }

private:
    void AddStatic(btRigidBody& body) {
        world.addRigidBody(&body, btBroadphaseProxy::StaticFilter,
                           btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    }
    std::unique_ptr<btCollisionShape> Primitive(const game::ItemPart& part) const {
        const glm::vec3 half = glm::max(part.size * 0.5f, glm::vec3(0.001f));
        switch (part.shape) {
            case game::PartShape::Cylinder:
                return std::make_unique<btCylinderShape>(btVector3(half.x, half.y, half.x));
            case game::PartShape::Sphere:
                return std::make_unique<btSphereShape>(half.x);
            case game::PartShape::Cone:
                return std::make_unique<btConeShape>(half.x, 2.0f * half.y);
            default: {
                auto box = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
                if (polyhedralBoxes) box->initializePolyhedralFeatures();
                return box;
            }
        }
    }
    void AddItem(const BareItem& item, bool keepAwake) {
        const glm::vec3 centreOfMass(0.0f, item.kind->settings.CenterOfMass(), 0.0f);
        auto compound = std::make_unique<btCompoundShape>(item.kind->parts.size() > 8);
        for (const game::ItemPart& part : item.kind->parts) {
            shapes.push_back(Primitive(part));
            const glm::quat rotation = glm::normalize(glm::quat(glm::radians(part.rotationDegrees)));
            const glm::vec3 offset = part.center - centreOfMass;
            compound->addChildShape(btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w),
                                                btVector3(offset.x, offset.y, offset.z)),
                                    shapes.back().get());
        }
        btVector3 inertia(0, 0, 0);
        compound->calculateLocalInertia(item.kind->mass, inertia);
        auto body = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(item.kind->mass, nullptr, compound.get(), inertia));
        const glm::quat turn = glm::angleAxis(glm::radians(item.turnDegrees), glm::vec3(0, 1, 0));
        const glm::vec3 origin = glm::vec3(item.position.x, 0.0f, item.position.y) + turn * centreOfMass;
        body->setCenterOfMassTransform(btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w),
                                                   btVector3(origin.x, origin.y, origin.z)));
        world.addRigidBody(body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        if (keepAwake) body->setActivationState(DISABLE_DEACTIVATION);
        compounds.push_back(std::move(compound));
        bodies.push_back(std::move(body));
        onCutFloor.push_back(item.onCutFloor);
    }

    bool polyhedralBoxes;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btGhostPairCallback ghostPairCallback;
    std::unique_ptr<btBoxShape> solidShape;
    std::unique_ptr<btRigidBody> solid;
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> arrays;
    std::unique_ptr<btBvhTriangleMeshShape> cutShape;
    std::unique_ptr<btRigidBody> cut;
    std::unique_ptr<btCylinderShape> triggerShape;
    std::unique_ptr<btPairCachingGhostObject> trigger;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCompoundShape>> compounds;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<bool> onCutFloor;
};

}  // namespace bench
