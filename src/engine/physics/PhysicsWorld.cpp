#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include <algorithm>

#include "engine/base/Assert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderBody.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TriggerListener.h"
#include "engine/physics/TriggerOverlap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

constexpr btScalar RimTolerance = 1e-4f;  // metres a contact may lie beyond a triangle's edge and still count
constexpr btScalar QueryReach = 0.05f;    // metres around a contact searched for the triangle under it

// Bullet calls this for every new contact of an object flagged CF_CUSTOM_MATERIAL_CALLBACK (our meshes).
// Bullet always passes the mesh's triangle as the second object; snapping the normal to the face where two
// coplanar triangles meet is what keeps a sliding item from bumping on the inner edges of the cut floor.
bool AdjustInternalEdgeContacts(btManifoldPoint& point, const btCollisionObjectWrapper* object0, int, int,
                                const btCollisionObjectWrapper* object1, int part1, int index1) {
    if (object1->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE)
        btAdjustInternalEdgeContacts(point, object1, object0, part1, index1);
    return true;
}

Collider* ColliderOf(const btCollisionObject* object) {
    return object ? static_cast<Collider*>(object->getUserPointer()) : nullptr;
}

bool IsIdentity(glm::vec3 position, glm::quat rotation) {
    return glm::dot(position, position) < 1e-12f && std::abs(std::abs(rotation.w) - 1.0f) < 1e-7f;
}

// Puts the collider's shapes together around the body frame: one shape used directly when it sits exactly on
// the frame, a compound otherwise. The object's scale is applied to the whole.
void BuildRoot(ColliderBody& body, glm::vec3 scale) {
    body.compound.reset();
    auto& entries = body.shapes.entries;
    const glm::quat toFrame = glm::inverse(body.frameRotation);
    if (entries.empty()) {
        body.shapes.owned.push_back(std::make_unique<btEmptyShape>());
        body.root = body.shapes.owned.back().get();
    } else if (entries.size() == 1 &&
               IsIdentity(toFrame * (entries[0].position - body.framePosition), toFrame * entries[0].rotation)) {
        body.root = entries[0].shape;
    } else {
        auto compound = std::make_unique<btCompoundShape>(entries.size() > 8);
        for (const auto& entry : entries) {
            const btTransform local(ToBullet(toFrame * entry.rotation), ToBullet(toFrame * (entry.position - body.framePosition)));
            compound->addChildShape(local, entry.shape);
        }
        body.root = compound.get();
        body.compound = std::move(compound);
    }
    if (scale != glm::vec3(1.0f)) body.root->setLocalScaling(ToBullet(scale));
}

void ChooseFrame(ColliderBody& body, const RigidBody* rigidBody) {
    body.framePosition = glm::vec3(0.0f);
    body.frameRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    if (rigidBody) {
        body.framePosition = rigidBody->CenterOfMass();
    } else if (body.shapes.entries.size() == 1) {
        body.framePosition = body.shapes.entries[0].position;
        body.frameRotation = body.shapes.entries[0].rotation;
    }
}

// Places the Bullet object where the Transform says and remembers that pose.
void PlaceFromTransform(ColliderBody& body, const Transform& transform) {
    const glm::vec3 origin(transform.LocalToWorld() * glm::vec4(body.framePosition, 1.0f));
    const glm::quat rotation = glm::normalize(transform.Rotation() * body.frameRotation);
    const btTransform pose(ToBullet(rotation), ToBullet(origin));
    if (body.rigidBody) body.rigidBody->setCenterOfMassTransform(pose);
    else body.object->setWorldTransform(pose);
    body.syncedPosition = transform.Position();
    body.syncedRotation = transform.Rotation();
    body.syncedScale = transform.LossyScale();
    body.syncedStamp = transform.PoseStamp();
}

void ApplyRigidSettings(btRigidBody& body, const RigidBody& settings, const btVector3& worldGravity) {
    btVector3 inertia(0, 0, 0);
    body.getCollisionShape()->calculateLocalInertia(settings.Mass(), inertia);
    body.setMassProps(settings.Mass(), inertia);
    body.updateInertiaTensor();
    if (settings.UseGravity()) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(worldGravity);
    } else {
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
    ApplyKeepAwake(body, settings.KeepAwake());
    body.activate(true);
}

// Whether a point on the surface of a triangle mesh, in the mesh's own frame, still lies on one of its triangles.
bool TriangleUnder(const btBvhTriangleMeshShape& shape, const btVector3& point) {
    struct Query : btTriangleCallback {
        btVector3 point;
        bool found = false;
        void processTriangle(btVector3* triangle, int, int) override {
            const btVector3 normal = (triangle[1] - triangle[0]).cross(triangle[2] - triangle[0]);
            if (found || normal.length2() <= SIMD_EPSILON) return;
            const btVector3 unit = normal.normalized();
            for (int e = 0; e < 3; ++e) {
                const btVector3 edge = triangle[(e + 1) % 3] - triangle[e];
                if (edge.cross(point - triangle[e]).dot(unit) < -RimTolerance * edge.length()) return;
            }
            found = true;
        }
    };
    Query query;
    query.point = point;
    const btVector3 reach(QueryReach, QueryReach, QueryReach);
    shape.processAllTriangles(&query, point - reach, point + reach);
    return query.found;
}

constexpr int DynamicGroup = btBroadphaseProxy::DefaultFilter;
constexpr int StaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int TriggerGroup = btBroadphaseProxy::SensorTrigger;

}  // namespace

PhysicsWorld::PhysicsWorld() : bullet(std::make_unique<BulletContext>()) {
    bullet->world.setGravity(btVector3(0, Gravity, 0));
    // A body on the cut floor should get a full set of contact points in one step rather than one point per
    // step: boxes are clipped face against triangle (ShapeList::AddPart gives them polyhedral features), and
    // convex pairs that still come up short are sampled again at perturbed orientations.
    bullet->configuration.setConvexConvexMultipointIterations(3, 3);
    bullet->world.getDispatchInfo().m_enableSatConvex = true;
    bullet->flatTriangles.Register(bullet->dispatcher);
    bullet->dispatcher.setNearCallback(TriggerOverlap::NearCallback);
    bullet->broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&bullet->ghostPairCallback);
    gContactAddedCallback = AdjustInternalEdgeContacts;
}

PhysicsWorld::~PhysicsWorld() {
    for (auto* list : {&dynamicColliders, &staticColliders, &triggers}) {
        while (!list->empty()) {
            Collider* collider = list->back();
            Remove(*collider);
            collider->physics = nullptr;
        }
    }
}

btDiscreteDynamicsWorld& PhysicsWorld::Bullet() { return bullet->world; }

void PhysicsWorld::Add(Collider& collider) {
    if (collider.body) return;
    if (collider.id == 0) collider.id = nextColliderId++;
    auto body = std::make_unique<ColliderBody>();
    ColliderBody& b = *body;
    collider.AddShapes(b.shapes);

    RigidBody* settings = collider.IsTrigger() ? nullptr : collider.AttachedRigidBody();
    if (settings && settings->GetCollider() != &collider) settings = nullptr;
    ChooseFrame(b, settings);
    const Transform& transform = collider.GetTransform();
    BuildRoot(b, transform.LossyScale());

    if (collider.IsTrigger()) {
        auto ghost = std::make_unique<btPairCachingGhostObject>();
        b.ghost = ghost.get();
        b.object = std::move(ghost);
        b.object->setCollisionShape(b.root);
        b.object->setCollisionFlags(b.object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        b.object->setActivationState(DISABLE_DEACTIVATION);
    } else {
        const float mass = settings ? settings->Mass() : 0.0f;
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, b.root);
        auto rigid = std::make_unique<btRigidBody>(info);
        if (settings) b.rigidBody = rigid.get();
        b.object = std::move(rigid);
    }
    b.object->setCollisionFlags(b.object->getCollisionFlags() | collider.ExtraCollisionFlags());
    b.object->setUserPointer(&collider);
    PlaceFromTransform(b, transform);
    collider.body = std::move(body);

    if (b.ghost) {
        bullet->world.addCollisionObject(b.ghost, TriggerGroup, DynamicGroup);
        triggers.push_back(&collider);
    } else if (b.rigidBody) {
        bullet->world.addRigidBody(b.rigidBody, DynamicGroup, btBroadphaseProxy::AllFilter);
        ApplyRigidSettings(*b.rigidBody, *settings, bullet->world.getGravity());
        dynamicColliders.push_back(&collider);
    } else {
        bullet->world.addRigidBody(static_cast<btRigidBody*>(b.object.get()), StaticGroup,
                                   btBroadphaseProxy::AllFilter ^ StaticGroup);
        staticColliders.push_back(&collider);
    }
    for (Collider* partner : collider.ignoredColliders)
        if (partner->body) SetBulletIgnore(collider, *partner, true);
}

void PhysicsWorld::Remove(Collider& collider) {
    if (!collider.body) return;
    ColliderBody& b = *collider.body;
    for (Collider* partner : collider.ignoredColliders)
        if (partner->body) partner->body->object->setIgnoreCollisionCheck(b.object.get(), false);
    if (b.rigidBody || !b.ghost) bullet->world.removeRigidBody(static_cast<btRigidBody*>(b.object.get()));
    else bullet->world.removeCollisionObject(b.object.get());
    std::erase(dynamicColliders, &collider);
    std::erase(staticColliders, &collider);
    std::erase(triggers, &collider);
    for (Collider* trigger : triggers) std::erase(trigger->body->inside, &collider);
    collider.body.reset();
}

void PhysicsWorld::Rebuild(Collider& collider) {
    if (!collider.body) return;
    btVector3 linear(0, 0, 0), angular(0, 0, 0);
    if (const btRigidBody* old = collider.body->rigidBody) {
        linear = old->getLinearVelocity();
        angular = old->getAngularVelocity();
    }
    Remove(collider);
    Add(collider);
    if (btRigidBody* rebuilt = collider.body->rigidBody) {
        rebuilt->setLinearVelocity(linear);
        rebuilt->setAngularVelocity(angular);
    }
}

void PhysicsWorld::RefreshShape(Collider& collider) {
    if (!SINKHOLE_ASSERT(collider.body != nullptr, "a collider refreshes its shape only once it has a body")) return;
    ColliderBody& b = *collider.body;
    // The old shapes stay alive until Bullet has dropped every algorithm built on them.
    ShapeList retired = std::move(b.shapes);
    std::unique_ptr<btCollisionShape> retiredCompound = std::move(b.compound);
    b.shapes = ShapeList();
    collider.AddShapes(b.shapes);
    ChooseFrame(b, b.rigidBody ? collider.AttachedRigidBody() : nullptr);
    const Transform& transform = collider.GetTransform();
    BuildRoot(b, transform.LossyScale());
    const int retiredType = b.object->getCollisionShape()->getShapeType();
    b.object->setCollisionShape(b.root);
    if (b.rigidBody) ApplyBodySettings(collider);
    PlaceFromTransform(b, transform);
    bullet->world.updateSingleAabb(b.object.get());
    // Old contact points would keep holding bodies up where the shape no longer is. A mesh swapped for a mesh
    // keeps its collision algorithms, and only the points the new triangles no longer carry go: flushing all
    // of them at every re-cut would leave items resting near the hole without warm-started contacts, and
    // they would jitter. Any other change flushes the collider's pairs; the pairs themselves stay, because
    // the broadphase would only find them again once a body left its padded bounds.
    if (retiredType == TRIANGLE_MESH_SHAPE_PROXYTYPE && b.root->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE) {
        DropUnsupportedContacts(collider);
    } else {
        WakeBodiesTouching(collider);
        bullet->world.getPairCache()->cleanProxyFromPairs(b.object->getBroadphaseHandle(), &bullet->dispatcher);
    }
}

void PhysicsWorld::DropUnsupportedContacts(Collider& collider) {
    const btCollisionObject* mesh = collider.body->object.get();
    if (!SINKHOLE_ASSERT(collider.body->root->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE,
                         "only a mesh collider's contacts are pruned against its triangles"))
        return;
    const auto& shape = *static_cast<const btBvhTriangleMeshShape*>(collider.body->root);
    for (int i = 0; i < bullet->dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* manifold = bullet->dispatcher.getManifoldByIndexInternal(i);
        const bool meshIsB = manifold->getBody1() == mesh;
        if (!meshIsB && manifold->getBody0() != mesh) continue;
        bool lost = false;
        for (int k = manifold->getNumContacts() - 1; k >= 0; --k) {
            const btManifoldPoint& point = manifold->getContactPoint(k);
            if (TriangleUnder(shape, meshIsB ? point.m_localPointB : point.m_localPointA)) continue;
            manifold->removeContactPoint(k);
            lost = true;
        }
        // A body that slept on a point that is gone has to notice the floor changed.
        if (lost) const_cast<btCollisionObject*>(meshIsB ? manifold->getBody0() : manifold->getBody1())->activate(true);
    }
}

void PhysicsWorld::ApplyBodySettings(Collider& collider) {
    ColliderBody& b = *collider.body;
    const RigidBody* settings = collider.AttachedRigidBody();
    if (b.rigidBody && settings) ApplyRigidSettings(*b.rigidBody, *settings, bullet->world.getGravity());
}

void PhysicsWorld::WakeBodiesTouching(Collider& collider) {
    if (collider.IsTrigger()) return;  // nothing rests on a trigger
    btCollisionObject* self = collider.body->object.get();
    const btBroadphaseProxy* handle = self->getBroadphaseHandle();
    btBroadphasePairArray& pairs = bullet->world.getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        const btBroadphasePair& pair = pairs[i];
        const btBroadphaseProxy* other = pair.m_pProxy0 == handle ? pair.m_pProxy1 : pair.m_pProxy1 == handle ? pair.m_pProxy0 : nullptr;
        if (!other) continue;
        auto* body = static_cast<btCollisionObject*>(other->m_clientObject);
        if (body->isActive() || body->isStaticOrKinematicObject()) continue;
        if (body->checkCollideWith(self) && self->checkCollideWith(body)) body->activate(true);
    }
}

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    if (&a == &b || IsIgnoringCollision(a, b) == ignore) return;
    if (ignore) {
        a.ignoredColliders.push_back(&b);
        b.ignoredColliders.push_back(&a);
    } else {
        std::erase(a.ignoredColliders, &b);
        std::erase(b.ignoredColliders, &a);
    }
    if (!a.body || !b.body) return;
    SetBulletIgnore(a, b, ignore);
    FlushPair(a, b);
    for (Collider* each : {&a, &b})
        if (each->body->rigidBody) each->body->rigidBody->activate(true);
}

bool PhysicsWorld::IsIgnoringCollision(const Collider& a, const Collider& b) const {
    return std::find(a.ignoredColliders.begin(), a.ignoredColliders.end(), &b) != a.ignoredColliders.end();
}

void PhysicsWorld::SetBulletIgnore(Collider& a, Collider& b, bool ignore) {
    // Bullet keeps the list on one object and searches it linearly for every pair of that object: keep it on
    // the moving body, whose list stays short, never on the floor that every item would crowd.
    const bool aHolds = a.body->rigidBody || !b.body->rigidBody;
    Collider& holder = aHolds ? a : b;
    Collider& other = aHolds ? b : a;
    holder.body->object->setIgnoreCollisionCheck(other.body->object.get(), ignore);
}

void PhysicsWorld::FlushPair(Collider& a, Collider& b) {
    btBroadphaseProxy* proxyA = a.body->object->getBroadphaseHandle();
    btBroadphaseProxy* proxyB = b.body->object->getBroadphaseHandle();
    if (!proxyA || !proxyB) return;
    btOverlappingPairCache* cache = bullet->world.getPairCache();
    if (btBroadphasePair* pair = cache->findPair(proxyA, proxyB)) cache->cleanOverlappingPair(*pair, &bullet->dispatcher);
}

void PhysicsWorld::FixedStep(World& /*world*/, float seconds) {
    PlaceFromTransforms();
    bullet->world.stepSimulation(seconds, 1, seconds);
    WriteDynamicPoses();
    ReportTriggers();
}

void PhysicsWorld::PlaceFromTransforms() {
    for (auto* list : {&staticColliders, &triggers}) {
        for (Collider* collider : *list) {
            ColliderBody& b = *collider->body;
            const Transform& transform = collider->GetTransform();
            if (transform.PoseStamp() == b.syncedStamp) continue;
            if (transform.LossyScale() != b.syncedScale) {
                RefreshShape(*collider);
            } else if (transform.Position() != b.syncedPosition || transform.Rotation() != b.syncedRotation) {
                PlaceFromTransform(b, transform);
                bullet->world.updateSingleAabb(b.object.get());
            }
            b.syncedStamp = transform.PoseStamp();
        }
    }
    for (Collider* collider : dynamicColliders) {
        ColliderBody& b = *collider->body;
        const Transform& transform = collider->GetTransform();
        // Most bodies are asleep and nobody wrote their Transform: that is told without working out a pose.
        if (transform.PoseStamp() == b.syncedStamp) continue;
        b.syncedStamp = transform.PoseStamp();
        if (transform.Position() == b.syncedPosition && transform.Rotation() == b.syncedRotation) continue;
        PlaceFromTransform(b, transform);
        b.rigidBody->activate(true);
    }
}

void PhysicsWorld::WriteDynamicPoses() {
    for (Collider* collider : dynamicColliders) {
        ColliderBody& b = *collider->body;
        if (!b.rigidBody->isActive()) continue;
        const btTransform& pose = b.rigidBody->getWorldTransform();
        const glm::quat rotation = ToGlm(pose.getRotation());
        const glm::vec3 pivot = ToGlm(pose.getOrigin()) - rotation * (b.syncedScale * b.framePosition);
        Transform& transform = collider->GetTransform();
        transform.SetPosition(pivot);
        transform.SetRotation(rotation);
        b.syncedPosition = transform.Position();
        b.syncedRotation = transform.Rotation();
        b.syncedStamp = transform.PoseStamp();
    }
}

void PhysicsWorld::ReportTriggers() {
    TriggerScratch& t = triggerScratch;
    t.reports.clear();
    const auto byId = [](const Collider* x, const Collider* y) { return x->Id() < y->Id(); };
    for (Collider* trigger : triggers) {
        ColliderBody& body = *trigger->body;
        t.now.clear();
        btBroadphasePairArray& pairs = body.ghost->getOverlappingPairCache()->getOverlappingPairArray();
        for (int i = 0; i < pairs.size(); ++i) {
            const btBroadphaseProxy* other =
                pairs[i].m_pProxy0->m_clientObject == body.ghost ? pairs[i].m_pProxy1 : pairs[i].m_pProxy0;
            const auto* object = static_cast<const btCollisionObject*>(other->m_clientObject);
            Collider* collider = ColliderOf(object);
            if (!collider || !collider->body || !collider->body->rigidBody) continue;
            if (TriggerOverlap::Overlaps(*body.ghost, *object)) t.now.push_back(collider);
        }
        std::sort(t.now.begin(), t.now.end(), byId);
        t.now.erase(std::unique(t.now.begin(), t.now.end()), t.now.end());
        t.left.clear();
        t.entered.clear();
        std::set_difference(body.inside.begin(), body.inside.end(), t.now.begin(), t.now.end(), std::back_inserter(t.left), byId);
        std::set_difference(t.now.begin(), t.now.end(), body.inside.begin(), body.inside.end(), std::back_inserter(t.entered), byId);
        body.inside.swap(t.now);
        for (Collider* other : t.left) t.reports.push_back({trigger, other, false});
        for (Collider* other : t.entered) t.reports.push_back({trigger, other, true});
    }
    // Listeners run only now that Bullet is idle: they may change ignores, move bodies or switch objects off,
    // and even add components, so the listeners of an object are gathered before any is called.
    for (const TriggerScratch::Report& report : t.reports) {
        if (!report.trigger->IsInWorld() || !report.other->IsInWorld()) continue;
        t.components.clear();
        for (const auto& component : report.trigger->GetGameObject().Components()) t.components.push_back(component.get());
        for (std::size_t c = 0; c < t.components.size(); ++c) {
            Component* component = t.components[c];
            auto* listener = dynamic_cast<TriggerListener*>(component);
            if (!listener || !component->IsActiveAndEnabled()) continue;
            if (report.entered) listener->OnTriggerEnter(*report.other);
            else listener->OnTriggerExit(*report.other);
        }
    }
}

}  // namespace engine
