/*
 * Checks that FlatTriangleContacts reproduces Bullet's own results exactly, at two levels. A
 * parameterised test compares the derived data of single triangle polyhedra with what Bullet
 * recomputes, and a scene test runs two worlds that differ only in whether the factory is
 * registered, then compares the boxes' final transforms. Neither test allows a tolerance, because
 * a small difference in one contact would grow over many steps.
 */
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/geometry/PolygonTriangulation.h"
#include "engine/physics/FlatTriangleContact.h"

namespace {

using engine::FlatTriangleContacts;

void ExpectSameVector(const btVector3& ours, const btVector3& bullets, const char* what) {
    for (int axis = 0; axis < 3; ++axis) EXPECT_EQ(ours[axis], bullets[axis]) << what << " axis " << axis;
}

struct TriangleCase {
    const char* name;
    btVector3 a, b, c;
};

class TrianglePolyhedronTest : public ::testing::TestWithParam<TriangleCase> {};

// The shortcut must leave the polyhedron exactly as Bullet's full inner-box search leaves it.
TEST_P(TrianglePolyhedronTest, MatchesBulletsInnerBoxSearchBitForBit) {
    // The copy shares the vertices and faces that FillTrianglePolyhedron produced, so initialize2
    // recomputes only the derived centre, extents, inner box and radius from the same input.
    const TriangleCase& param = GetParam();
    btTriangleShape triangle(param.a, param.b, param.c);
    btConvexPolyhedron ours;
    FlatTriangleContacts::FillTrianglePolyhedron(triangle, ours);
    btConvexPolyhedron bullets = ours;
    bullets.initialize2();
    ExpectSameVector(ours.m_localCenter, bullets.m_localCenter, "centre");
    ExpectSameVector(ours.m_extents, bullets.m_extents, "extents");
    ExpectSameVector(ours.mC, bullets.mC, "mC");
    ExpectSameVector(ours.mE, bullets.mE, "mE");
    EXPECT_EQ(ours.m_radius, bullets.m_radius);
}

// Four triangles lie in an axis plane, so their bounds have zero size along z, z, y and x in turn;
// "tilted" spans 2, 1 and 3 and has no flat axis.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrianglePolyhedronTest,
    ::testing::Values(TriangleCase{"floor_fan_sliver", {0.9f, 0.1f, 0}, {48, -38, 0}, {48, -30, 0}},
                      TriangleCase{"small_near_rim", {1, 0, 0}, {1.5f, 0.02f, 0}, {0.99f, 0.098f, 0}},
                      TriangleCase{"flat_in_world_y", {-3, 0, 2}, {4, 0, 5}, {1, 0, -7}},
                      TriangleCase{"tilted", {0, 0, 0}, {2, 0.5f, 0}, {0, 1, 3}},
                      TriangleCase{"upright", {0, 0, 0}, {0, 2, 0}, {0, 0, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

// A bare Bullet world with a cut floor (a 40 x 40 m mesh with a round opening, laid on y = 0) and boxes on and
// around the opening's rim, some turned and some dropped: with or without our factory.
class BoxesOnACutFloor {
public:
    explicit BoxesOnACutFloor(bool ourContacts) {
        world.setGravity(btVector3(0, -9.81f, 0));
        world.getDispatchInfo().m_enableSatConvex = true;
        configuration.setConvexConvexMultipointIterations(3, 3);
        // The only difference between the two worlds. It comes before any step, since the
        // dispatcher picks a pair's algorithm when it first processes that pair.
        if (ourContacts) flatTriangles.Register(dispatcher);

        std::vector<glm::vec2> opening;
        for (int i = 0; i < 64; ++i) {
            const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 64.0f;
            opening.push_back(glm::vec2(std::cos(angle), std::sin(angle)) * 1.5f);
        }
        engine::PolygonTriangulation::Triangulate(
            std::vector<glm::vec2>{{-20, -20}, {20, -20}, {20, 20}, {-20, 20}}, opening, mesh);
        for (const glm::vec3& v : mesh.vertices) vertices.insert(vertices.end(), {v.x, v.y, v.z});
        for (std::uint32_t index : mesh.indices) indices.push_back(static_cast<int>(index));
        // Bullet keeps pointers into both vectors rather than copies, so they must be full by now
        // and must not be resized while the shape lives.
        arrays = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(mesh.TriangleCount()), indices.data(), 3 * static_cast<int>(sizeof(int)),
            static_cast<int>(mesh.vertices.size()), vertices.data(), 3 * static_cast<int>(sizeof(btScalar)));
        floorShape = std::make_unique<btBvhTriangleMeshShape>(arrays.get(), true);
        floor = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(0, nullptr, floorShape.get()));
        // A quarter turn about x takes a mesh point (x, y, 0) to (x, 0, y), so the rim point (0,
        // 1.5) ends up at z = 1.5 and the clockwise triangles face up.
        floor->setWorldTransform(
            btTransform(btQuaternion(btVector3(1, 0, 0), std::numbers::pi_v<float> / 2)));
        world.addRigidBody(floor.get());

        // The separating-axis path enabled above needs the box's polyhedron, which Bullet does not
        // build by itself.
        boxShape.initializePolyhedralFeatures();
        btVector3 inertia;
        // Left at zero, the inertia would give the bodies no angular response and no box could tip
        // over the rim.
        boxShape.calculateLocalInertia(1.0f, inertia);
        for (int i = 0; i < 12; ++i) {
            // Distances cycle through 1.2, 1.45, 1.7, 1.95 and 2.2 against a rim at 1.5, and
            // heights through 0.3, 0.4 and 0.5, where 0.3 just touches the floor. Box 7 thus
            // starts at distance 1.7 and height 0.4.
            const float angle = 0.5f * static_cast<float>(i);
            const float distance =
                1.2f + 0.25f * static_cast<float>(i % 5);  // inside, across and beyond the rim
            const btVector3 at(distance * std::cos(angle), 0.3f + 0.1f * static_cast<float>(i % 3),
                               distance * std::sin(angle));
            auto box = std::make_unique<btRigidBody>(
                btRigidBody::btRigidBodyConstructionInfo(1.0f, nullptr, &boxShape, inertia));
            box->setWorldTransform(
                btTransform(btQuaternion(btVector3(0, 1, 0), 0.3f * static_cast<float>(i)), at));
            // Settled boxes keep being simulated, so resting contacts are compared through the
            // last step too.
            box->setActivationState(DISABLE_DEACTIVATION);
            world.addRigidBody(box.get());
            boxes.push_back(std::move(box));
        }
    }
    // Members are destroyed in reverse order, bodies before the world, so the world must let go of
    // them first.
    ~BoxesOnACutFloor() {
        for (auto& box : boxes) world.removeRigidBody(box.get());
        world.removeRigidBody(floor.get());
    }

    void Step(int steps) {
        // Frame time equals the fixed step, so each call runs one substep without interpolation.
        for (int s = 0; s < steps; ++s) world.stepSimulation(0.02f, 1, 0.02f);
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    FlatTriangleContacts flatTriangles{
        *configuration.getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE, TRIANGLE_SHAPE_PROXYTYPE)};
    engine::TriangleMesh mesh;
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> arrays;
    std::unique_ptr<btBvhTriangleMeshShape> floorShape;
    std::unique_ptr<btRigidBody> floor;
    btBoxShape boxShape{btVector3(0.3f, 0.3f, 0.3f)};
    std::vector<std::unique_ptr<btRigidBody>> boxes;
};

TEST(FlatTriangleContacts, BoxesOnTheCutFloorMoveExactlyAsWithBulletsOwnAlgorithm) {
    BoxesOnACutFloor ours(true);
    BoxesOnACutFloor bullets(false);
    ours.Step(150);  // three seconds: boxes land, tip into the opening and settle on the rim
    bullets.Step(150);
    int fell = 0;
    for (std::size_t i = 0; i < ours.boxes.size(); ++i) {
        const btTransform& a = ours.boxes[i]->getWorldTransform();
        const btTransform& b = bullets.boxes[i]->getWorldTransform();
        ExpectSameVector(a.getOrigin(), b.getOrigin(), "position");
        for (int row = 0; row < 3; ++row) ExpectSameVector(a.getBasis()[row], b.getBasis()[row], "rotation");
        // A resting box has its centre near 0.3, so below -1 it has dropped through the opening.
        if (a.getOrigin().y() < -1.0f) ++fell;
    }
    // The scene exercises both outcomes, so the comparison covers contacts that hold and contacts that let go.
    EXPECT_GT(fell, 0);
    EXPECT_LT(fell, static_cast<int>(ours.boxes.size()));
}

}  // namespace
