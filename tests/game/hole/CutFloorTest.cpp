/*
 * Checks when a floor with a hole in it is cut anew and when its collider receives the result.
 * CutFloorScene wires a hole transform, a mesh collider and the cut floor together; tests move the
 * hole, then step or cut directly. The revision number counts cuts, and comparing the floor's mesh
 * with the collider's shows whether the latest cut has been handed over.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"
#include "game/hole/CutFloor.h"
#include "support/TestWorld.h"

namespace {

// A hole object and the cut floor it opens, stepped at one physics step per frame.
class CutFloorScene {
public:
    CutFloorScene() {
        test.world.AddSystem<engine::PhysicsWorld>();
        // The batch lasts to the end of the constructor, so the outlines, the hole and the
        // collider are all set before it closes.
        engine::World::Batch batch(test.world);
        hole = &test.world.CreateObject("hole").GetTransform();
        engine::GameObject& floorObject = test.world.CreateObject("cut floor");
        collider = &floorObject.AddComponent<engine::MeshCollider>();
        floor = &floorObject.AddComponent<game::CutFloor>();
        floor->floorOutline = {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}};
        // A diamond of radius 1 around the origin, placed by the hole's position and scale. Its
        // first point, (1, 0), is what the pose test uses to predict the opening.
        floor->holeOutline = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        floor->hole = hole;
        floor->collider = collider;
    }
    void Step() { test.StepFrames(1, 0.02f); }

    testing_support::TestWorld test;
    engine::Transform* hole = nullptr;
    engine::MeshCollider* collider = nullptr;
    game::CutFloor* floor = nullptr;
};

struct PoseChange {
    const char* name;
    std::function<void(engine::Transform&)> change;
    // Whether the change alters the opening's outline on the floor and so must cost a cut.
    bool cuts;
};

class CutFloorPoseTest : public ::testing::TestWithParam<PoseChange> {};

// The opening follows the hole's pose, and a step whose pose equals the last cut's costs no cut.
TEST_P(CutFloorPoseTest, CutsOnlyWhenTheHolesPoseChanged) {
    CutFloorScene scene;
    // Away from the origin, with x and z different, so an opening that ignored the position or
    // swapped the axes would show.
    scene.hole->SetPosition({2.0f, 0.0f, 3.0f});
    scene.Step();
    ASSERT_EQ(scene.floor->Revision(), 1u);
    ASSERT_EQ(scene.collider->Mesh().indices, scene.floor->Mesh().indices);

    GetParam().change(*scene.hole);
    scene.Step();
    // The first step made revision 1; a changed pose adds exactly one cut and an unchanged one
    // adds none.
    EXPECT_EQ(scene.floor->Revision(), GetParam().cuts ? 2u : 1u);
    const glm::vec3 centre = scene.hole->Position();
    const float scale = scene.hole->LocalScale().x;
    // The outline's first point (1, 0), scaled and then moved to the hole. Grown to 1.3 at (2, 3)
    // it lands at (3.3, 3); moved across by 0.01 it lands at (3.01, 3).
    EXPECT_EQ(scene.floor->Opening().front(), glm::vec2(centre.x + scale, centre.z));
    // The collider holds the cut the step simulated against.
    EXPECT_EQ(scene.collider->Mesh().vertices, scene.floor->Mesh().vertices);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CutFloorPoseTest,
    ::testing::Values(PoseChange{"still", [](engine::Transform&) {}, false},
                      PoseChange{"same_position_written_again",
                                 [](engine::Transform& t) { t.SetPosition(t.Position()); }, false},
                      PoseChange{"moved_up_only",
                                 [](engine::Transform& t) {
                                     // Height plays no part in the flat outline, so lifting the
                                     // hole leaves the opening as it was.
                                     t.Translate({0, 0.5f, 0});
                                 },
                                 false},
                      PoseChange{"moved_across",
                                 [](engine::Transform& t) {
                                     t.Translate({0.01f, 0, 0});
                                 },
                                 true},
                      PoseChange{"moved_along_z",
                                 [](engine::Transform& t) {
                                     t.Translate({0, 0, -0.25f});
                                 },
                                 true},
                      PoseChange{"grown", [](engine::Transform& t) { t.SetLocalScale(glm::vec3(1.3f)); },
                                 true}),
    [](const auto& info) { return std::string(info.param.name); });

// A look may cut between steps at the pose it draws; the next step hands that very cut to the collider.
TEST(CutFloorTest, ACutMadeBetweenStepsReachesTheColliderWithoutASecondCut) {
    CutFloorScene scene;
    scene.Step();
    scene.hole->SetPosition({-4.0f, 0.0f, 1.0f});
    // CutAtHole tells whether it cut: true for the new position, false when asked again at the
    // same one.
    EXPECT_TRUE(scene.floor->CutAtHole());
    EXPECT_FALSE(scene.floor->CutAtHole());
    // Cutting directly changes the floor's mesh alone; the collider keeps the previous cut until a
    // physics step.
    EXPECT_NE(scene.collider->Mesh().vertices, scene.floor->Mesh().vertices);
    scene.Step();
    // One cut from the first step and one made by hand; the second step only passes the latter on.
    EXPECT_EQ(scene.floor->Revision(), 2u);
    EXPECT_EQ(scene.collider->Mesh().vertices, scene.floor->Mesh().vertices);
}

}  // namespace
