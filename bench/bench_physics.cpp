// Costs of the floor re-cut and of a physics step, ours beside a bare Bullet world with the same bodies.
// Run from the release build: build/release/bench_physics

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/geometry/PolygonCollider2D.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"

namespace {

constexpr float Step = engine::World::FixedDeltaTime;

std::vector<glm::vec2> HoleOutline(int points, float radius) {
    std::vector<glm::vec2> outline;
    for (int i = 0; i < points; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(points);
        outline.push_back(radius * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    return outline;
}

// One re-cut as the hole does it every step: the opening moves, the floor area is triangulated, and the cut
// floor collider is rebuilt with its internal-edge information.
void Recut(benchmark::State& state) {
    engine::World world;
    world.AddSystem<engine::PhysicsWorld>();
    engine::GameObject& ground = world.CreateObject("ground2D");
    auto& ground2D = ground.AddComponent<engine::PolygonCollider2D>();
    ground2D.SetPath(0, {{-45, -35}, {45, -35}, {45, 125}, {-45, 125}});
    engine::GameObject& floor = world.CreateObject("cutFloor");
    floor.GetTransform().SetLocalRotation(glm::angleAxis(std::numbers::pi_v<float> / 2, glm::vec3(1, 0, 0)));
    auto& cutFloor = floor.AddComponent<engine::MeshCollider>();
    const std::vector<glm::vec2> hole = HoleOutline(static_cast<int>(state.range(0)), 1.5f);
    engine::TriangleMesh mesh;
    float x = 0.0f;
    for (auto _ : state) {
        x = std::fmod(x + 0.05f, 30.0f);
        std::vector<glm::vec2> placed = hole;
        for (glm::vec2& p : placed) p += glm::vec2(x, 0.5f * x);
        ground2D.SetPath(1, std::move(placed));
        ground2D.CreateMesh(mesh);
        cutFloor.SetMesh(mesh);
        benchmark::DoNotOptimize(cutFloor.Mesh().indices.data());
    }
    state.counters["triangles"] = static_cast<double>(mesh.TriangleCount());
}
BENCHMARK(Recut)->Arg(64)->Unit(benchmark::kMicrosecond);

glm::vec3 GridPosition(int index) {
    constexpr int Columns = 32;
    return {1.5f * static_cast<float>(index % Columns - Columns / 2), 0.5f,
            1.5f * static_cast<float>(index / Columns - Columns / 2)};
}

// Boxes standing on the solid floor, all kept awake: the cost while the hole is among them.
void StepOurs(benchmark::State& state) {
    engine::World world;
    auto& physics = world.AddSystem<engine::PhysicsWorld>();
    world.CreateObject("floor").AddComponent<engine::BoxCollider>(glm::vec3(200, 2, 200), glm::vec3(0, -1, 0));
    for (int i = 0; i < state.range(0); ++i) {
        engine::GameObject& box = world.CreateObject("box");
        box.GetTransform().SetPosition(GridPosition(i));
        box.AddComponent<engine::BoxCollider>(glm::vec3(1.0f), glm::vec3(0.0f));
        box.AddComponent<engine::RigidBody>().SetKeepAwake(true);
    }
    for (int i = 0; i < 50; ++i) physics.FixedStep(world, Step);
    for (auto _ : state) physics.FixedStep(world, Step);
}
BENCHMARK(StepOurs)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

void StepBareBullet(benchmark::State& state) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setGravity(btVector3(0, engine::PhysicsWorld::Gravity, 0));
    btBoxShape floorShape(btVector3(100, 1, 100));
    btRigidBody floor(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &floorShape));
    floor.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -1, 0)));
    world.addRigidBody(&floor);
    btBoxShape boxShape(btVector3(0.5f, 0.5f, 0.5f));
    btVector3 inertia;
    boxShape.calculateLocalInertia(1.0f, inertia);
    std::vector<std::unique_ptr<btRigidBody>> boxes;
    for (int i = 0; i < state.range(0); ++i) {
        auto box = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1.0f, nullptr, &boxShape, inertia));
        const glm::vec3 p = GridPosition(i);
        box->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
        box->setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(box.get());
        boxes.push_back(std::move(box));
    }
    for (int i = 0; i < 50; ++i) world.stepSimulation(Step, 1, Step);
    for (auto _ : state) world.stepSimulation(Step, 1, Step);
    for (auto& box : boxes) world.removeRigidBody(box.get());
    world.removeRigidBody(&floor);
}
BENCHMARK(StepBareBullet)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
