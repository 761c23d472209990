#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/geometry/PolygonTriangulation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CompoundCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TriggerListener.h"
#include "engine/physics/TriggerVolume.h"
#include "support/TestWorld.h"

namespace {

using engine::BoxCollider;
using engine::Collider;
using engine::GameObject;
using engine::MeshCollider;
using engine::PhysicsWorld;
using engine::RigidBody;
using engine::TriangleMesh;

constexpr float Step = engine::World::FixedDeltaTime;

// The cut floor's shape: a 40 x 40 square in the 2D plane with an optional round opening.
TriangleMesh FloorWithOpening(glm::vec2 centre, float radius) {
    const std::vector<glm::vec2> outline{{-20, -20}, {20, -20}, {20, 20}, {-20, 20}};
    std::vector<glm::vec2> hole;
    for (int i = 0; radius > 0.0f && i < 64; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 64.0f;
        hole.push_back(centre + radius * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    TriangleMesh mesh;
    engine::PolygonTriangulation::Triangulate(outline, hole, mesh);
    return mesh;
}

// A headless world with physics, a solid floor whose top is at y = 0 and, on request, a cut floor at the same
// height.
class PhysicsFixture : public ::testing::Test {
protected:
    PhysicsFixture() : physics(test.world.AddSystem<PhysicsWorld>()) {
        GameObject& ground = test.world.CreateObject("ground");
        solidFloor = &ground.AddComponent<BoxCollider>(glm::vec3(40, 2, 40), glm::vec3(0, -1, 0));
    }

    MeshCollider& AddCutFloor(const TriangleMesh& mesh) {
        GameObject& floor = test.world.CreateObject("cutFloor");
        // The 2D plane onto the floor: 2D y along world z, triangles facing up.
        floor.GetTransform().SetLocalRotation(glm::angleAxis(std::numbers::pi_v<float> / 2, glm::vec3(1, 0, 0)));
        MeshCollider& collider = floor.AddComponent<MeshCollider>();
        collider.SetMesh(mesh);
        return collider;
    }

    // A one-metre box whose pivot is its centre.
    RigidBody& AddBox(const std::string& name, glm::vec3 position) {
        GameObject& box = test.world.CreateObject(name);
        box.GetTransform().SetPosition(position);
        box.AddComponent<BoxCollider>(glm::vec3(1.0f), glm::vec3(0.0f));
        return box.AddComponent<RigidBody>();
    }

    static Collider& ColliderOf(RigidBody& body) { return *body.GetCollider(); }
    static float Height(const RigidBody& body) { return body.GetTransform().Position().y; }

    void StepPhysics(int steps) { test.StepFrames(steps, Step); }

    testing_support::TestWorld test;
    PhysicsWorld& physics;
    BoxCollider* solidFloor = nullptr;
};

class FrameTimeTest : public PhysicsFixture, public ::testing::WithParamInterface<float> {};

TEST_P(FrameTimeTest, BoxDroppedOnTheSolidFloorComesToRestOnIt) {
    RigidBody& box = AddBox("box", {0.3f, 3.0f, -0.2f});
    float lowest = 10.0f;
    for (float t = 0.0f; t < 6.0f; t += GetParam()) {
        test.world.Step(GetParam());
        lowest = std::min(lowest, Height(box));
    }
    EXPECT_GT(lowest, 0.3f);  // a landing sinks in a little, but the box never passes through
    EXPECT_NEAR(Height(box), 0.5f, 0.01f);
    EXPECT_LT(glm::length(box.Velocity()), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, FrameTimeTest, ::testing::Values(1.0f / 60.0f, 1.0f / 3.0f));

TEST_F(PhysicsFixture, BoxOverTheOpeningFallsOnceItIgnoresTheSolidFloor) {
    MeshCollider& cutFloor = AddCutFloor(FloorWithOpening({0, 0}, 1.5f));
    RigidBody& box = AddBox("box", {0, 0.5f, 0});
    physics.IgnoreCollision(ColliderOf(box), cutFloor, true);
    StepPhysics(150);  // long enough to rest in contact, and to fall asleep
    ASSERT_NEAR(Height(box), 0.5f, 0.01f);

    // The box touches the solid floor right now: the switch must drop that pair's contact points at once,
    // or the stale manifold keeps holding the box above the opening.
    physics.IgnoreCollision(ColliderOf(box), *solidFloor, true);
    physics.IgnoreCollision(ColliderOf(box), cutFloor, false);
    EXPECT_TRUE(physics.IsIgnoringCollision(*solidFloor, ColliderOf(box)));
    StepPhysics(60);
    EXPECT_LT(Height(box), -1.0f);
}

TEST_F(PhysicsFixture, SleepingBoxFallsWhenTheFloorUnderItIsReplacedByOneWithAnOpening) {
    MeshCollider& cutFloor = AddCutFloor(FloorWithOpening({0, 0}, 0.0f));
    RigidBody& box = AddBox("box", {5, 0.5f, 5});
    physics.IgnoreCollision(ColliderOf(box), *solidFloor, true);
    ASSERT_TRUE(test.StepUntil([&] { return box.IsSleeping(); }, 5.0f, Step));

    cutFloor.SetMesh(FloorWithOpening({5, 5}, 1.5f));
    EXPECT_FALSE(box.IsSleeping());
    StepPhysics(60);
    EXPECT_LT(Height(box), -1.0f);
}

TEST_F(PhysicsFixture, IgnoringAndRestoringThePairBringsTheContactBack) {
    RigidBody& box = AddBox("box", {0, 0.5f, 0});
    StepPhysics(20);
    physics.IgnoreCollision(ColliderOf(box), *solidFloor, true);
    StepPhysics(5);
    EXPECT_LT(Height(box), 0.45f) << "the ignored floor still held the box";

    physics.IgnoreCollision(ColliderOf(box), *solidFloor, false);
    EXPECT_FALSE(physics.IsIgnoringCollision(ColliderOf(box), *solidFloor));
    StepPhysics(100);
    EXPECT_NEAR(Height(box), 0.5f, 0.02f);
    EXPECT_LT(glm::length(box.Velocity()), 0.05f);
}

TEST_F(PhysicsFixture, FloorRecutEveryStepKeepsANearbyRestingBoxStill) {
    MeshCollider& cutFloor = AddCutFloor(FloorWithOpening({0, 0}, 1.0f));
    RigidBody& box = AddBox("box", {3.6f, 0.5f, 0.4f});
    physics.IgnoreCollision(ColliderOf(box), *solidFloor, true);
    box.SetKeepAwake(true);  // as an item inside the hole's trigger
    StepPhysics(25);
    float fastest = 0.0f;
    float fastestTurn = 0.0f;
    for (int step = 0; step < 200; ++step) {
        // The opening creeps towards the box, as the hole does, and is cut again every step.
        cutFloor.SetMesh(FloorWithOpening({0.01f * static_cast<float>(step), 0.0f}, 1.0f));
        StepPhysics(1);
        fastest = std::max(fastest, glm::length(box.Velocity()));
        fastestTurn = std::max(fastestTurn, glm::length(box.AngularVelocity()));
    }
    // Bullet's box-on-triangle contacts leave single-step twitches of about 0.1 m/s even on a mesh that is
    // never replaced; what must not happen is creeping or rocking, which flushing every contact at each
    // re-cut causes (several centimetres over these four seconds).
    EXPECT_FALSE(box.IsSleeping());
    EXPECT_LT(fastest, 0.15f);
    EXPECT_LT(fastestTurn, 0.4f);
    EXPECT_NEAR(Height(box), 0.5f, 0.005f);
    EXPECT_NEAR(box.GetTransform().Position().x, 3.6f, 0.01f);
    EXPECT_NEAR(box.GetTransform().Position().z, 0.4f, 0.01f);
    EXPECT_LT(glm::degrees(glm::angle(box.GetTransform().Rotation())), 1.0f);
}

class SlideTest : public PhysicsFixture, public ::testing::WithParamInterface<glm::vec3> {};

TEST_P(SlideTest, CanSlidingAcrossTheCutFloorDoesNotBumpOnItsInnerEdges) {
    // An upright cylinder (a can) slides past the opening, over the ring's short triangles and the long ones
    // beyond, while the floor is re-cut every step. Without the internal-edge information its rim catches
    // the shared edges: it hops at over 1 m/s and tips over.
    MeshCollider& cutFloor = AddCutFloor(FloorWithOpening({-1.0f, 0.0f}, 1.5f));
    GameObject& can = test.world.CreateObject("can");
    can.GetTransform().SetPosition({2.2f, 0.5f, -6.0f});
    can.AddComponent<engine::CompoundCollider>(
        std::vector<engine::ColliderPart>{{engine::PrimitiveShape::Cylinder, {0, 0, 0}, {1, 1, 1}}});
    RigidBody& body = can.AddComponent<RigidBody>();
    physics.IgnoreCollision(ColliderOf(body), *solidFloor, true);
    StepPhysics(10);
    body.SetVelocity(GetParam());
    float fastestUp = 0.0f;
    float steepest = 0.0f;
    for (int step = 0; step < 60; ++step) {
        cutFloor.SetMesh(FloorWithOpening({-1.0f, 0.001f * static_cast<float>(step)}, 1.5f));
        StepPhysics(1);
        fastestUp = std::max(fastestUp, std::abs(body.Velocity().y));
        const glm::vec3 up = can.GetTransform().Rotation() * glm::vec3(0, 1, 0);
        steepest = std::max(steepest, glm::degrees(std::acos(std::clamp(up.y, -1.0f, 1.0f))));
    }
    EXPECT_GT(can.GetTransform().Position().z, 0.0f) << "the can did not get past the opening";
    EXPECT_LT(fastestUp, 0.3f);
    EXPECT_LT(steepest, 3.0f);
    EXPECT_NEAR(Height(body), 0.5f, 0.01f);
}

// Metres per second: straight along z, and slanting across the rays from the opening.
INSTANTIATE_TEST_SUITE_P(Paths, SlideTest,
                         ::testing::Values(glm::vec3(0, 0, 7), glm::vec3(3, 0, 10), glm::vec3(0, 0, 15)));

TEST_F(PhysicsFixture, TransformStaysAtThePivotWhileTheBodyTurnsAboutItsCentreOfMass) {
    GameObject& item = test.world.CreateObject("item");
    item.GetTransform().SetPosition({2, 0, 0});
    item.AddComponent<BoxCollider>(glm::vec3(0.5f, 2.0f, 0.5f), glm::vec3(0, 1, 0));
    RigidBody& body = item.AddComponent<RigidBody>();
    body.SetCenterOfMass({0, 0.4f, 0});
    StepPhysics(50);
    EXPECT_NEAR(item.GetTransform().Position().y, 0.0f, 0.01f);
    EXPECT_NEAR(item.GetTransform().Position().x, 2.0f, 0.01f);
    EXPECT_NEAR(glm::angle(item.GetTransform().Rotation()), 0.0f, 0.01f);
}

class TriggerRecorder : public engine::Component, public engine::TriggerListener {
public:
    std::vector<std::string> calls;
    void OnTriggerEnter(Collider& other) override { calls.push_back("enter " + other.GetGameObject().Name()); }
    void OnTriggerExit(Collider& other) override { calls.push_back("exit " + other.GetGameObject().Name()); }
};

TEST_F(PhysicsFixture, TriggerReportsEachEntryAndExitOnceInColliderOrder) {
    GameObject& zone = test.world.CreateObject("zone");
    zone.GetTransform().SetPosition({0, 3, 0});
    zone.AddComponent<engine::TriggerVolume>(engine::ColliderPart{engine::PrimitiveShape::Box, {0, 0, 0}, {2, 2, 6}});
    auto& recorder = zone.AddComponent<TriggerRecorder>();
    // Both cross the zone side by side, so their entries and their exits each fall into one step.
    std::vector<RigidBody*> boxes{&AddBox("first", {-3, 3, 1.5f}), &AddBox("second", {-3, 3, -1.5f})};
    for (RigidBody* box : boxes) {
        box->SetUseGravity(false);
        box->SetVelocity({3, 0, 0});
    }
    StepPhysics(150);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"enter first", "enter second", "exit first", "exit second"}));
}

TEST_F(PhysicsFixture, TriggerFollowsItsTransformAndWakesNothingByItself) {
    RigidBody& box = AddBox("box", {6, 0.5f, 0});
    ASSERT_TRUE(test.StepUntil([&] { return box.IsSleeping(); }, 5.0f, Step));
    GameObject& zone = test.world.CreateObject("zone");
    zone.AddComponent<engine::TriggerVolume>(engine::ColliderPart{engine::PrimitiveShape::Cylinder, {0, 0, 0}, {1, 1, 1}});
    auto& recorder = zone.AddComponent<TriggerRecorder>();
    StepPhysics(2);
    EXPECT_TRUE(recorder.calls.empty());

    zone.GetTransform().SetPosition({6, 0.5f, 0});
    StepPhysics(2);
    zone.GetTransform().SetLocalScale({0.1f, 0.1f, 0.1f});
    zone.GetTransform().SetPosition({6, 1.5f, 0});
    StepPhysics(2);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"enter box", "exit box"}));
    EXPECT_TRUE(box.IsSleeping());
}

// What counts is whether a part of the item overlaps the trigger, not whether their bounds do: an item of two
// parts far apart straddles the trigger without entering it, and enters when either part reaches it.
TEST_F(PhysicsFixture, TriggerCountsAnItemWhenOneOfItsPartsOverlapsIt) {
    GameObject& zone = test.world.CreateObject("zone");
    zone.GetTransform().SetPosition({0, 3, 0});
    zone.AddComponent<engine::TriggerVolume>(engine::ColliderPart{engine::PrimitiveShape::Cylinder, {0, 0, 0}, {2, 2, 2}});
    auto& recorder = zone.AddComponent<TriggerRecorder>();
    GameObject& item = test.world.CreateObject("pair");
    const engine::ColliderPart small{engine::PrimitiveShape::Box, {0, 0, 0}, glm::vec3(0.4f)};
    engine::ColliderPart far = small;
    far.center = {2, 0, 2};
    item.AddComponent<engine::CompoundCollider>(std::vector<engine::ColliderPart>{small, far});
    item.AddComponent<RigidBody>().SetUseGravity(false);
    struct Case {
        const char* where;
        glm::vec3 pivot;
        const char* call;  // the report the move brings, if any
    };
    const Case cases[] = {
        {"straddling it, both parts outside", {-1.9f, 3, -0.3f}, nullptr},
        {"its far part inside", {-2.1f, 3, -2.6f}, "enter pair"},
        {"straddling it again", {-1.9f, 3, -0.3f}, "exit pair"},
        {"its near part inside", {-0.9f, 3, -0.3f}, "enter pair"},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        item.GetTransform().SetPosition(c.pivot);
        StepPhysics(2);
        if (c.call) expected.push_back(c.call);
        EXPECT_EQ(recorder.calls, expected) << c.where;
    }
}

}  // namespace
