#include "app/App.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "app/RunStats.h"
#include "engine/events/EventChannel.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Storage.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "game/scenes/GameScenes.h"

namespace app {
namespace {

constexpr int HeadlessFramesPerSecond = 60;
constexpr float HeadlessFrameSeconds = 1.0f / HeadlessFramesPerSecond;

struct RunResult {
    std::uint64_t frames = 0;
    double seconds = 0.0;
    std::string scene;
};

void PrintSummary(const RunResult& result, const RunStats& stats) {
    nlohmann::ordered_json summary;
    summary["frames"] = result.frames;
    summary["seconds"] = result.seconds;
    summary["scene"] = result.scene;
    summary["items_collected"] = stats.ItemsCollected();
    summary["goals_completed"] = stats.GoalsCompleted();
    summary["time_ups"] = stats.TimeUps();
    summary["levels_ended"] = stats.LevelsEnded();
    summary["level"] = 0;
    summary["money"] = 0;
    std::cout << summary.dump() << std::endl;
}

}  // namespace

int RunApp(const AppOptions& options) {
    const auto dataDirectory =
        options.dataDirectory ? std::filesystem::path(*options.dataDirectory) : engine::Storage::DefaultDataDirectory();
    if (engine::Storage::SetDataDirectory(dataDirectory)) engine::Log::OpenFile(dataDirectory);

    engine::EventTrace::SetEnabled(options.traceEvents);
    engine::World world(options.seed);
    world.AddSystem<engine::Input>();
    world.AddSystem<engine::TweenSystem>();
    game::RegisterGameScenes(world.Scenes());
    const RunStats stats(world.Scenes());
    world.Scenes().LoadScene(options.scene);
    world.ApplyPendingSceneLoad();

    RunResult result;
    while (!options.seconds || result.seconds < *options.seconds) {
        world.Step(HeadlessFrameSeconds);
        ++result.frames;
        result.seconds = static_cast<double>(result.frames) / HeadlessFramesPerSecond;
        if (options.levels && stats.LevelsEnded() >= *options.levels) break;
        if (!options.seconds && !options.levels && options.headless) break;
    }
    result.scene = world.Scenes().ActiveSceneName();
    PrintSummary(result, stats);
    return 0;
}

}  // namespace app
