// What our physics costs over Bullet doing the same work, and how it scales. Prints its figures.
//
// Ours is a World with our PhysicsWorld, a solid floor, the cut floor with the hole's opening, the hole's
// trigger and the game's own item kinds as compound colliders with rigid bodies. The bare worlds are Bullet
// alone, out of its own classes (see BareWorld), holding the same bodies: one with Bullet's defaults, one with
// the two Bullet options the game turns on. All three are stepped in interleaved rounds and the median of each
// is reported with the median of the rounds' ratios, because the machines are shared.
//
// Each scenario: item count (100, 300, 1,000, 3,000), awake (every item kept awake, as items near the hole
// are) or asleep (items may sleep once settled), and the hole's scale (1, 2, 4). Items within reach of the
// opening stand on the cut floor, the rest on the solid floor, as in the game.
//
// Then the re-cut: the floor triangulated around a moving 64-point opening and handed to the mesh collider,
// at each scale.
//
// Run from the release build: build/release/bench_physics [--quick | --recut (the re-cut alone)]

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <numbers>
#include <vector>

#include "BareWorld.h"
#include "engine/geometry/PolygonTriangulation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CompoundCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/scene/World.h"
#include "game/content/GameContent.h"

namespace {

constexpr float Step = engine::World::FixedDeltaTime;
constexpr int HolePoints = 64;
constexpr float HoleRadius = 1.0f;     // at scale 1, as in the hole scene
constexpr float TriggerRadius = 1.1f;  // at scale 1
constexpr float Spacing = 2.2f;        // metres between neighbouring items' pivots
const std::vector<glm::vec2> FloorOutline{{-48, -38}, {48, -38}, {48, 128}, {-48, 128}};

double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::vector<glm::vec2> Opening(glm::vec2 centre, float scale) {
    std::vector<glm::vec2> outline;
    for (int i = 0; i < HolePoints; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / HolePoints;
        outline.push_back(centre + scale * HoleRadius * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    return outline;
}

using Placed = bench::BareItem;

// Item kinds small enough for the grid, in catalogue order.
std::vector<const game::ItemKind*> GridKinds() {
    std::vector<const game::ItemKind*> kinds;
    for (const game::ItemKind& kind : game::GameContent::Get().items.Kinds())
        if (kind.FootprintRadius() < 0.85f) kinds.push_back(&kind);
    return kinds;
}

// A ring of items standing on the cut floor just outside the rim, then a grid outwards from the hole.
std::vector<Placed> Layout(int count, float scale) {
    const std::vector<const game::ItemKind*> kinds = GridKinds();
    std::vector<Placed> placed;
    const float ringRadius = scale * HoleRadius + 0.7f;
    const int ringCount =
        std::max(6, static_cast<int>(2.0f * std::numbers::pi_v<float> * ringRadius / Spacing));
    for (int i = 0; i < ringCount && static_cast<int>(placed.size()) < count; ++i) {
        const float angle =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(ringCount);
        placed.push_back({kinds[placed.size() % kinds.size()],
                          ringRadius * glm::vec2(std::cos(angle), std::sin(angle)),
                          37.0f * static_cast<float>(i), true});
    }
    std::vector<glm::vec2> grid;
    for (float x = -46.0f; x <= 46.0f; x += Spacing)
        for (float z = -36.0f; z <= 126.0f; z += Spacing)
            if (glm::length(glm::vec2(x, z)) > ringRadius + Spacing) grid.emplace_back(x, z);
    std::sort(grid.begin(), grid.end(),
              [](glm::vec2 a, glm::vec2 b) { return glm::length(a) < glm::length(b); });
    for (std::size_t i = 0; static_cast<int>(placed.size()) < count && i < grid.size(); ++i)
        placed.push_back(
            {kinds[placed.size() % kinds.size()], grid[i], 23.0f * static_cast<float>(i), false});
    return placed;
}

std::vector<engine::ColliderPart> Parts(const game::ItemKind& kind) {
    std::vector<engine::ColliderPart> parts;
    for (const game::ItemPart& part : kind.parts) {
        engine::PrimitiveShape shape = engine::PrimitiveShape::Box;
        if (part.shape == game::PartShape::Cylinder) shape = engine::PrimitiveShape::Cylinder;
        if (part.shape == game::PartShape::Sphere) shape = engine::PrimitiveShape::Sphere;
        if (part.shape == game::PartShape::Cone) shape = engine::PrimitiveShape::Cone;
        parts.push_back({shape, part.center, part.size, glm::quat(glm::radians(part.rotationDegrees))});
    }
    return parts;
}

glm::quat Turn(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}

class OurWorld {
public:
    OurWorld(const std::vector<Placed>& layout, bool awake, float scale)
        : physics(world.AddSystem<engine::PhysicsWorld>()) {
        engine::World::Batch batch(world);
        auto& solid = world.CreateObject("solid floor")
                          .AddComponent<engine::BoxCollider>(glm::vec3(96, 4, 166), glm::vec3(0, -2, 45));
        engine::GameObject& cutObject = world.CreateObject("cut floor");
        cutObject.GetTransform().SetLocalRotation(
            glm::angleAxis(std::numbers::pi_v<float> / 2, glm::vec3(1, 0, 0)));
        auto& cut = cutObject.AddComponent<engine::MeshCollider>();
        engine::TriangleMesh mesh;
        engine::PolygonTriangulation::Triangulate(FloorOutline, Opening({0, 0}, scale), mesh);
        cut.SetMesh(mesh);
        engine::GameObject& trigger = world.CreateObject("hole trigger");
        trigger.GetTransform().SetLocalScale(glm::vec3(scale));
        trigger.AddComponent<engine::TriggerVolume>(engine::ColliderPart{
            engine::PrimitiveShape::Cylinder, {0, -1.75f, 0}, {2 * TriggerRadius, 8.5f, 2 * TriggerRadius}});
        for (const Placed& item : layout) {
            engine::GameObject& object = world.CreateObject(item.kind->id);
            object.GetTransform().SetLocalPosition({item.position.x, 0.0f, item.position.y});
            object.GetTransform().SetLocalRotation(Turn(item.turnDegrees));
            auto& collider = object.AddComponent<engine::CompoundCollider>(Parts(*item.kind));
            auto& body = object.AddComponent<engine::RigidBody>();
            body.SetMass(item.kind->mass);
            body.SetCenterOfMass({0.0f, item.kind->settings.CenterOfMass(), 0.0f});
            body.SetKeepAwake(awake || item.onCutFloor);
            items.push_back({&collider, item.onCutFloor});
        }
        floors = {&solid, &cut};
    }
    // Pairs are ignored once everything is in the world, as the game's layout load and trigger do it.
    void IgnoreFloors() {
        for (const auto& [collider, onCutFloor] : items)
            physics.IgnoreCollision(*collider, onCutFloor ? *floors[0] : *floors[1]);
    }
    void StepOnce() { physics.FixedStep(world, Step); }

    engine::World world;
    engine::PhysicsWorld& physics;
    std::vector<std::pair<engine::Collider*, bool>> items;
    std::vector<engine::Collider*> floors;
};

template <class W>
double TimeSteps(W& world, int steps) {
    const double start = Seconds();
    for (int i = 0; i < steps; ++i) world.StepOnce();
    return (Seconds() - start) / steps;
}

void StepScenario(int count, bool awake, float scale, int rounds) {
    const std::vector<Placed> layout = Layout(count, scale);
    engine::TriangleMesh mesh;
    engine::PolygonTriangulation::Triangulate(FloorOutline, Opening({0, 0}, scale), mesh);
    OurWorld ours(layout, awake, scale);
    bench::BareWorld bare(layout, awake, mesh, scale);
    bench::BareWorld tuned(layout, awake, mesh, scale, true);
    ours.StepOnce();
    bare.StepOnce();
    tuned.StepOnce();
    ours.IgnoreFloors();
    bare.IgnoreFloors();
    tuned.IgnoreFloors();
    const int settle = 150;  // three seconds: items land, and those allowed to sleep fall asleep
    for (int i = 0; i < settle; ++i) {
        ours.StepOnce();
        bare.StepOnce();
        tuned.StepOnce();
    }
    const int steps = std::max(5, 20000 / std::max(count, 1));
    std::vector<double> ourTimes, bareTimes, tunedTimes, ratios, tunedRatios;
    for (int round = 0; round < rounds; ++round) {
        const double a = TimeSteps(ours, steps);
        const double b = TimeSteps(bare, steps);
        const double c = TimeSteps(tuned, steps);
        ourTimes.push_back(a);
        bareTimes.push_back(b);
        tunedTimes.push_back(c);
        ratios.push_back(a / b);
        tunedRatios.push_back(a / c);
    }
    int fallen = 0;  // a sanity check: the bodies rest on their floors rather than falling through
    for (const auto& [collider, onCutFloor] : ours.items)
        fallen += collider->GetTransform().Position().y < -0.5f ? 1 : 0;
    std::printf("| %5d | %-6s | %g | %9.1f | %9.1f | %5.2f | %9.1f | %5.2f | %d |\n", count,
                awake ? "awake" : "asleep", scale, Median(ourTimes) * 1e6, Median(bareTimes) * 1e6, Median(ratios),
                Median(tunedTimes) * 1e6, Median(tunedRatios), fallen);
    std::fflush(stdout);
}

void RecutScenario(float scale, int rounds) {
    engine::World world;
    world.AddSystem<engine::PhysicsWorld>();
    engine::GameObject& floor = world.CreateObject("cut floor");
    floor.GetTransform().SetLocalRotation(glm::angleAxis(std::numbers::pi_v<float> / 2, glm::vec3(1, 0, 0)));
    auto& cut = floor.AddComponent<engine::MeshCollider>();
    engine::TriangleMesh mesh;
    std::vector<glm::vec2> opening;
    float x = 0.0f;
    const auto recut = [&] {
        x = std::fmod(x + 0.05f, 30.0f);
        opening = Opening({x, 0.5f * x}, scale);
        engine::PolygonTriangulation::Triangulate(FloorOutline, opening, mesh);
        cut.SetMesh(mesh);
    };
    const int cuts = 400;
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        const double start = Seconds();
        for (int i = 0; i < cuts; ++i) recut();
        times.push_back((Seconds() - start) / cuts);
    }
    std::printf("| %g | %zu | %6.1f |\n", scale, mesh.TriangleCount(), Median(times) * 1e6);
}

}  // namespace

int main(int argc, char** argv) {
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    const bool recutOnly = argc > 1 && std::strcmp(argv[1], "--recut") == 0;
    const int rounds = quick ? 3 : 7;
    std::printf(
        "Physics step, microseconds: ours against a bare Bullet world of its own classes with the same bodies, "
        "with Bullet's defaults and with the game's two Bullet options (medians of %d interleaved rounds)\n\n",
        rounds);
    std::printf(
        "| items | bodies | hole scale | ours | bare | ratio | bare, game options | ratio | fallen |\n"
        "|---|---|---|---|---|---|---|---|---|\n");
    for (const int count : {100, 300, 1000, 3000})
        for (const bool awake : {false, true})
            for (const float scale : {1.0f, 2.0f, 4.0f}) {
                if (recutOnly || (quick && (count == 3000 || scale == 2.0f))) continue;
                StepScenario(count, awake, scale, rounds);
            }
    std::printf(
        "\nRe-cut of the floor around a moving 64-point opening, microseconds (median of %d rounds)\n\n",
        rounds);
    std::printf("| hole scale | triangles | re-cut |\n|---|---|---|\n");
    for (const float scale : {1.0f, 2.0f, 4.0f}) RecutScenario(scale, rounds);
    return 0;
}
