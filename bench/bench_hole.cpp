// The hole scene as the player meets it: a whole frame with 300 items on the floor while the hole is steered,
// and loading a 300-item layout. Targets: a frame at most 0.75 ms, a layout load at most 20 ms.
// Run from the release build: build/release/bench_hole

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/content/GameContent.h"
#include "game/core/HoleBackendEvents.h"
#include "game/core/SaveData.h"
#include "game/hole/HoleIgnoreCollisions.h"
#include "game/hole/HoleSceneFixture.h"
#include "game/hole/ItemFactory.h"
#include "game/hole/LayoutSystem.h"
#include "game/hole/PointsSystem.h"

namespace {

using testing_support::HoleSceneFixture;

constexpr int ItemCount = 300;
constexpr int NearPathCount = 24;          // items within reach of the hole's path: the ones it tips and swallows
constexpr float PathLength = 34.0f;        // world units the hole travels along +x in one drive
constexpr float NearPathHalfWidth = 1.5f;  // world units either side of the path
constexpr float Gap = 0.3f;                // world units kept free between two items' turned footprints
constexpr float SettleSeconds = 2.5f;      // longer than Bullet's 2 s before a resting body may sleep
constexpr int FramesPerDrive = 540;        // 9 s at 60 Hz: the hole stays inside its bounds and its countdown
constexpr float Frame = 1.0f / 60.0f;

struct Placed {
    glm::vec2 position;
    float radius;
};

// The kinds in the proportions the authored layouts use them.
std::vector<const game::ItemKind*> KindMix() {
    const game::GameContent& content = game::GameContent::Get();
    std::vector<const game::ItemKind*> mix;
    for (const auto& layout : content.layouts)
        if (layout)
            for (const game::ItemPlacement& placement : layout->placements)
                if (const game::ItemKind* kind = content.items.Find(placement.kind)) mix.push_back(kind);
    return mix;
}

// 300 items standing apart: a few along the line the hole drives (from the origin to +x), the rest spread over
// the floor away from it, where they settle and sleep. Seeded, so every run places the same layout.
std::vector<game::ItemPlacement> Placements() {
    const std::vector<const game::ItemKind*> mix = KindMix();
    std::mt19937 random(7);
    std::uniform_int_distribution<size_t> pick(0, mix.size() - 1);
    std::uniform_real_distribution<float> turn(0.0f, 360.0f);
    std::vector<Placed> taken{{{0.0f, 0.0f}, 1.6f}};  // keep the hole's start clear
    std::vector<game::ItemPlacement> placements;
    const auto fits = [&](glm::vec2 at, float radius, bool nearPath) {
        if (!nearPath && std::abs(at.y) < NearPathHalfWidth + 6.0f) return false;  // the drive's surroundings stay clear
        for (const Placed& other : taken)
            if (glm::distance(at, other.position) < radius + other.radius + Gap) return false;
        return true;
    };
    while (placements.size() < ItemCount) {
        const game::ItemKind& kind = *mix[pick(random)];
        // Any turn about the vertical stays inside this circle.
        const float radius = kind.FootprintRadius() * std::numbers::sqrt2_v<float>;
        const bool nearPath = placements.size() < NearPathCount;
        if (nearPath && radius > 1.2f) continue;  // only what the small opening can take
        const auto candidate = [&] {
            return nearPath ? glm::vec2(std::uniform_real_distribution<float>(2.0f, PathLength)(random),
                                        std::uniform_real_distribution<float>(-NearPathHalfWidth, NearPathHalfWidth)(random))
                            : glm::vec2(std::uniform_real_distribution<float>(-38.0f, 38.0f)(random),
                                        std::uniform_real_distribution<float>(-28.0f, 110.0f)(random));
        };
        glm::vec2 at = candidate();
        for (int attempt = 0; attempt < 100 && !fits(at, radius, nearPath); ++attempt) at = candidate();
        if (!fits(at, radius, nearPath)) continue;  // crowded: try another kind
        taken.push_back({at, radius});
        placements.push_back({kind.id, at, turn(random)});
    }
    return placements;
}

// A fresh scene whose items have settled, with a finger holding the joystick fully to the right.
std::unique_ptr<HoleSceneFixture> DrivingScene(const std::vector<game::ItemPlacement>& placements) {
    auto scene = std::make_unique<HoleSceneFixture>(placements);
    scene->StepSeconds(SettleSeconds);
    scene->Press();
    scene->Drag({200.0f, 0.0f});
    scene->test.StepFrames(1);
    return scene;
}

void HoleFrame300Items(benchmark::State& state) {
    const std::vector<game::ItemPlacement> placements = Placements();
    std::unique_ptr<HoleSceneFixture> scene = DrivingScene(placements);
    int frames = 0;
    size_t collected = 0;
    for (auto _ : state) {
        scene->World().Step(Frame);
        if (++frames % FramesPerDrive == 0) {
            state.PauseTiming();
            collected += scene->collectedPoints.size();
            scene.reset();
            scene = DrivingScene(placements);
            state.ResumeTiming();
        }
    }
    state.counters["collected_per_drive"] = static_cast<double>(collected) / (frames / FramesPerDrive);
}
BENCHMARK(HoleFrame300Items)->Unit(benchmark::kMillisecond)->Iterations(3 * FramesPerDrive);

// The part of the hole scene a layout load touches: LayoutSystem with its templates, the score goal that counts
// the items, and the hole's collision switch that puts every item on the solid floor.
class LayoutLoadWorld {
public:
    LayoutLoadWorld() {
        game::SaveData::LoadCustom(0, 2, 0, 0, 0, 0.0f, 3, 0);
        world.AddSystem<engine::PhysicsWorld>();
        engine::World::Batch batch(world);
        auto& solid = world.CreateObject("Solid floor")
                          .AddComponent<engine::BoxCollider>(glm::vec3(96.0f, 4.0f, 166.0f), glm::vec3(0.0f, -2.0f, 45.0f));
        engine::GameObject& cutObject = world.CreateObject("Cut floor");
        auto& cut = cutObject.AddComponent<engine::MeshCollider>();
        cut.SetMesh({{{-48, 0, -38}, {48, 0, -38}, {48, 0, 128}, {-48, 0, 128}}, {0, 1, 2, 0, 2, 3}});
        auto& ignore = world.CreateObject("Hole trigger").AddComponent<game::HoleIgnoreCollisions>();
        ignore.groundCollider = &solid;
        ignore.generatedMeshCollider = &cut;
        game::LevelLayout layout{"bench", Placements()};
        std::vector<engine::Template> layouts(game::GameContent::LayoutCount,
                                              game::ItemFactory::LayoutTemplate(layout, game::GameContent::Get().items));
        engine::GameObject& rules = world.CreateObject("Level rules");
        rules.AddComponent<game::LayoutSystem>(std::move(layouts));
        rules.AddComponent<game::PointsSystem>();
    }

    // Destroys the loaded layout at the end of a frame, as a scene unload would.
    void Unload() {
        if (engine::GameObject* layout = world.FindObjectByName("Layout bench")) world.Destroy(*layout);
        world.Step(0.0f);
    }

    engine::World world;
};

void LayoutLoad300Items(benchmark::State& state) {
    LayoutLoadWorld scene;
    for (auto _ : state) {
        game::HoleBackendEvents::SavesLoadEvent();
        state.PauseTiming();
        scene.Unload();
        state.ResumeTiming();
    }
}
BENCHMARK(LayoutLoad300Items)->Unit(benchmark::kMillisecond);

// The same load followed by the frame that starts the new items (each sets its centre of mass): what stands
// between the save data arriving and the first simulated step.
void LayoutLoadAndStart300Items(benchmark::State& state) {
    LayoutLoadWorld scene;
    for (auto _ : state) {
        game::HoleBackendEvents::SavesLoadEvent();
        scene.world.Step(0.0f);
        state.PauseTiming();
        scene.Unload();
        state.ResumeTiming();
    }
}
BENCHMARK(LayoutLoadAndStart300Items)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
