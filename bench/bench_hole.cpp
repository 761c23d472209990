// The hole scene as the player meets it: a whole frame with 300 items on the floor while the hole is steered,
// and loading a 300-item layout. Targets: a frame at most 0.75 ms, a layout load at most 20 ms.
// Run from the release build: build/release/bench_hole

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "HoleLayouts.h"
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
constexpr int FramesPerDrive = bench::FramesPerDrive;
constexpr float Frame = bench::Frame;

void HoleFrame300Items(benchmark::State& state) {
    const std::vector<game::ItemPlacement> placements = bench::Placements(ItemCount);
    std::unique_ptr<HoleSceneFixture> scene = bench::DrivingScene(placements);
    int frames = 0;
    size_t collected = 0;
    for (auto _ : state) {
        scene->World().Step(Frame);
        if (++frames % FramesPerDrive == 0) {
            state.PauseTiming();
            collected += scene->collectedPoints.size();
            scene.reset();
            scene = bench::DrivingScene(placements);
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
        game::LevelLayout layout{"bench", bench::Placements(ItemCount)};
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
