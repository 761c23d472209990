// A crowded layout as the player meets it: the real hole scene, headless, with 300 or 1,000 items spread over
// the floor while the hole is steered across it (and with only the 24 items along the hole's drive: the cost of
// play itself, the re-cut and the items the hole tips), against a bare Bullet world holding the same bodies (see
// BareWorld.h), both over one second of game time: 60 of our frames, 50 bare steps. The worlds take turns for
// seven rounds of a second each and the medians are printed, with the median of the rounds' ratios, because
// the machines are shared. Target: a 1,000-item layout plays at most 1.5x the bare world.
//
// Run from the release build: build/release/bench_many_items

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "BareWorld.h"
#include "HoleLayouts.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/hole/CutFloor.h"

namespace {

constexpr int Rounds = 7;
constexpr int FramesPerSecond = 60;
constexpr int StepsPerSecond = 50;

double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The same bodies for Bullet alone: every item on the solid floor, which is where the game puts each item until
// it nears the hole.
std::vector<bench::BareItem> BareItems(const std::vector<game::ItemPlacement>& placements) {
    const game::ItemCatalog& catalog = game::GameContent::Get().items;
    std::vector<bench::BareItem> items;
    for (const game::ItemPlacement& placement : placements)
        if (const game::ItemKind* kind = catalog.Find(placement.kind))
            items.push_back({kind, placement.position, placement.rotationDegrees, false});
    return items;
}

void Scenario(size_t count) {
    const std::vector<game::ItemPlacement> placements = bench::Placements(count);
    std::unique_ptr<bench::HoleSceneFixture> scene = bench::DrivingScene(placements);
    const engine::TriangleMesh& mesh = scene->Floor().collider->Mesh();
    bench::BareWorld bare(BareItems(placements), false, mesh, 1.0f);
    bare.IgnoreFloors();
    const int settle = static_cast<int>(bench::SettleSeconds * StepsPerSecond);
    for (int i = 0; i < settle; ++i) bare.StepOnce();
    std::vector<double> ours, bareTimes, ratios;
    for (int round = 0; round < Rounds; ++round) {
        double start = Seconds();
        for (int i = 0; i < FramesPerSecond; ++i) scene->World().Step(bench::Frame);
        const double a = Seconds() - start;
        start = Seconds();
        for (int i = 0; i < StepsPerSecond; ++i) bare.StepOnce();
        const double b = Seconds() - start;
        ours.push_back(a);
        bareTimes.push_back(b);
        ratios.push_back(a / b);
    }
    int awake = 0;
    for (const engine::RigidBody* body : scene->World().FindObjectsOfType<engine::RigidBody>())
        awake += body->IsSleeping() ? 0 : 1;
    std::printf("| %zu | %.2f | %.1f | %.1f | %.2f | %zu | %d | %d |\n", placements.size(),
                Median(ours) * 1e3 / FramesPerSecond, Median(ours) * 1e3, Median(bareTimes) * 1e3, Median(ratios),
                scene->collectedPoints.size(), awake, bare.Awake());
    std::fflush(stdout);
}

}  // namespace

int main() {
    std::printf(
        "A second of play: the hole scene (60 frames, joystick held) against bare Bullet with the same bodies "
        "(50 steps); milliseconds, medians of %d interleaved rounds; bodies awake at the end\n\n",
        Rounds);
    std::printf(
        "| items | ours per frame | ours per second | bare | ratio | collected | awake: ours | bare |\n"
        "|---|---|---|---|---|---|---|---|\n");
    for (const size_t count : {static_cast<size_t>(bench::NearPathCount), size_t{300}, size_t{1000}}) Scenario(count);
    return 0;
}
