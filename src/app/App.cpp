#include "app/App.h"

#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/RunStats.h"
#include "app/WinTrace.h"
#include "dev/DevScenes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/AssetsFolder.h"
#include "engine/base/Log.h"
#include "engine/base/Storage.h"
#include "engine/base/WebPage.h"
#include "engine/events/EventChannel.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/BackgroundTasks.h"
#include "engine/platform/FrameClock.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/Vibration.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowSystem.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/autoplay/MakeoverAutoPlayer.h"
#include "game/core/GeneralEvents.h"
#include "game/core/MyDataValues.h"
#include "game/core/MyStaticMethods.h"
#include "game/core/SaveData.h"
#include "game/feedback/SoundSetMaker.h"
#include "game/flow/PersistentObject.h"
#include "game/look/Palette.h"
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
    summary["level"] = game::SaveData::Level();
    summary["chapter"] = game::MyStaticMethods::GetChapter(game::SaveData::Level());
    summary["money"] = game::SaveData::Money();
    std::cout << summary.dump() << std::endl;
}

// The systems of a run, in the order their frame hooks must run (see WorldSystem.h): the window pumps events
// before Input latches them, the UI routes them, and the renderer draws last.
struct RunSystems {
    engine::WindowSystem* window = nullptr;
    engine::Renderer* renderer = nullptr;
    engine::AudioSystem* audio = nullptr;  // windowed runs only
};

RunSystems AddSystems(engine::World& world, engine::Window* window) {
    RunSystems systems;
    if (window) systems.window = &world.AddSystem<engine::WindowSystem>(*window);
    world.AddSystem<engine::Input>();
    world.AddSystem<engine::TweenSystem>();
    world.AddSystem<engine::PhysicsWorld>();
    auto& ui = world.AddSystem<engine::UiSystem>();
    auto& audio = world.AddSystem<engine::AudioSystem>(world);
    auto& vibration = world.AddSystem<engine::Vibration>(world);
    if (!window) return systems;
    systems.audio = &audio;
    vibration.OpenDevice();
    systems.renderer = &world.AddSystem<engine::Renderer>();
    systems.renderer->SetBackdrop(game::Palette::Backdrop);
    systems.renderer->SetUiSource([&world, &ui](engine::UiDrawList& list) { ui.BuildDrawList(world, list); });
    return systems;
}

// A windowed game that cannot draw its scene or its text says why and stops, rather than showing a blank window.
bool CanDraw(engine::World& world, const RunSystems& systems) {
    if (!systems.renderer) return true;
    if (!systems.renderer->IsReady()) {
        engine::Log::Error("Cannot draw: the renderer's shaders did not build");
        return false;
    }
    if (!world.GetSystem<engine::UiSystem>()->Fonts().AtlasFor(
            static_cast<float>(engine::FontLibrary::PixelSizes[0]))) {
        engine::Log::Error("Cannot draw text: the game font {} cannot be loaded",
                           engine::FontLibrary::DefaultFontPath);
        return false;
    }
    return true;
}

// With the event trace on, game time (paused while an ad shows) joins it at each scene load and at the stop,
// so tools can tell how long each level and makeover took.
void TraceTime(const engine::World& world, const std::string& what) {
    std::fprintf(stderr, "time %.2f %s\n", world.TimeSinceStart(), what.c_str());
}

// In the browser a second tab plays without saving while the first holds the saves. Once that one has closed,
// the page reads the stored files back in and this brings the game up to them: the settings read again, and a
// level in play starts over from the stored save, so this tab's unsaved play never overwrites newer progress.
void FollowSavesReloadedByThePage(engine::World& world) {
    engine::WebPage::SetSavesReloadedListener([&world] {
        engine::SettingsStore::Reload();
        if (world.Scenes().ActiveSceneName() == game::MyDataValues::HoleSceneName)
            game::GeneralEvents::ResetSceneEvent();
    });
}

void AddAutoPlayer(engine::World& world, const AppOptions& options) {
    engine::GameObject& player = world.CreateObject("Autoplay");
    player.AddComponent<game::AutoPlayer>(static_cast<float>(options.autoplaySkill),
                                          static_cast<float>(options.autoplayAds), options.seed);
    player.AddComponent<game::MakeoverAutoPlayer>();
    world.DontDestroyOnLoad(player);
}

// Everything one run needs, alive from the first frame to the finish. The window outlives the world, so the
// renderer's GL objects go while their context still exists.
struct GameRun {
    AppOptions options;
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::World> world;
    RunSystems systems;
    std::unique_ptr<RunStats> stats;
    std::unique_ptr<WinTrace> winTrace;
    engine::FrameClock clock;
    int lifecycleToken = 0;
    bool soundWaiting = false;
    RunResult result;
    // The sound set is made after the first frame, off the frame loop; never in a headless run.
    std::shared_ptr<game::SoundSetMaker> soundMaker;
    std::unique_ptr<engine::BackgroundTasks> soundTasks;  // destroyed first: waits for the slice running

    ~GameRun() {
        engine::AppLifecycle::RemoveListener(lifecycleToken);
        engine::WebPage::SetSavesReloadedListener(nullptr);
        if (soundMaker) soundMaker->Cancel();
        soundTasks.reset();
    }

    bool RunFrame() {
        // A browser lets a page sound only after the player's first touch; elsewhere this opens right after the
        // first frame, which nothing has to wait for: there is nothing to play before then.
        if (soundWaiting && result.frames > 0 && engine::WebPage::MaySound()) {
            soundWaiting = false;
            systems.audio->OpenDevice();
        }
        world->Step(FrameSeconds());
        ++result.frames;
        result.seconds = window ? result.seconds + world->UnscaledDeltaTime()
                                : static_cast<double>(result.frames) / HeadlessFramesPerSecond;
        const bool outOfTime = options.seconds && result.seconds >= *options.seconds;
        const bool levelsDone = options.levels && stats->LevelsEnded() >= *options.levels;
        const bool headlessWithoutLimit = options.headless && !options.seconds && !options.levels;
        const bool quit = systems.window && systems.window->QuitRequested();
        const bool running = !outOfTime && !levelsDone && !headlessWithoutLimit && !quit;
        if (!running && options.screenshot && systems.renderer)
            systems.renderer->SaveScreenshot(*options.screenshot);
        if (systems.window && systems.window->TakeScreenshotRequest() && systems.renderer)
            systems.renderer->SaveScreenshot(
                engine::FrameCapture::NextScreenshotPath(engine::Storage::DataDirectory()));
        if (window) {
            window->Present();
            engine::WebPage::FrameShown(ShownFrame());
        }
        if (systems.audio && !soundTasks) {
            soundTasks = engine::BackgroundTasks::Create();
            soundMaker = game::SoundSetMaker::Start(game::SoundSet::Get(), *soundTasks);
        }
        return running;
    }

    engine::WebPage::ShownFrame ShownFrame() const {
        const auto* ui = world->GetSystem<engine::UiSystem>();
        const auto& smallest = ui->SmallestText();
        return {result.seconds, smallest ? smallest->pixelsPerEm : 0.0f, smallest ? smallest->text : std::string(),
                world->Scenes().ActiveSceneName(), ui->ModalActive()};
    }

    // A minimised window or a hidden page holds game time: its frames step by nothing. Events are pumped
    // first, so the frame that brings the game back (the browser's first animation frame after a hidden
    // spell) counts none of the time away. The clock still ticks while held, to keep the pace.
    float FrameSeconds() {
        if (!window) return HeadlessFrameSeconds;
        if (systems.window) {
            systems.window->PumpEvents(*world);
            if (systems.window->TakeFocusRegained()) clock.Reset();
        }
        const auto seconds = static_cast<float>(clock.Tick());
        return engine::AppLifecycle::Current() == engine::AppLifecycle::State::Background ? 0.0f : seconds;
    }

    void Pace() const {
        if (window) clock.WaitForFrameRate(engine::Screen::TargetFrameRate());
    }

    void Finish() {
        // However the run ends (a stop condition, Escape, the window's close button), the settings are kept.
        engine::SettingsStore::Save();
        result.scene = world->Scenes().ActiveSceneName();
        if (options.screenshot && !systems.renderer)
            engine::Log::Warning("No screenshot in a headless run: there is no renderer to draw one");
        if (options.traceEvents) TraceTime(*world, "stop");
        PrintSummary(result, *stats);
    }
};

// The content options: the folder every content file is read from, and the saved level the run starts at. The
// level is saved at once, so every later load of the save (each hole scene's) reads it, and from there the run
// saves as any run does. The Preview scene shows a level without playing it, so it leaves the save alone.
void UseContentOptions(const AppOptions& options) {
    engine::AssetsFolder::Use(options.assetsDirectory ? std::filesystem::path(*options.assetsDirectory)
                                                      : engine::AssetsFolder::BuiltIn());
    if (!options.startLevel || options.scene == "Preview") return;
    game::SaveData::Load();
    game::SaveData::SetLevel(*options.startLevel);
    game::SaveData::Save();
}

dev::PreviewSubject PreviewOf(const AppOptions& options) {
    dev::PreviewSubject subject;
    subject.level = options.startLevel;
    if (options.previewFile) subject.file = *options.previewFile;
    return subject;
}

}  // namespace

std::variant<std::unique_ptr<engine::FrameLoop>, ExitCode> StartApp(const AppOptions& options) {
    const auto dataDirectory = options.dataDirectory ? std::filesystem::path(*options.dataDirectory)
                                                     : engine::Storage::DefaultDataDirectory();
    bool created = engine::Storage::SetDataDirectory(dataDirectory);
    // A directory the player named and the game cannot write to would cost a whole run's progress; the
    // default one still lets the game be played, with its errors logged.
    if (options.dataDirectory) {
        if (const auto problem = engine::Storage::WriteProblemIn(dataDirectory)) {
            std::cerr << "sinkhole: --data-dir " << dataDirectory.string() << " cannot be used: " << *problem
                      << "\n";
            return ExitCode{2};
        }
    }
    const auto claim = engine::Storage::ClaimDataDirectory();
    switch (claim.outcome) {
        case engine::DirectoryLock::Outcome::Taken:
            break;
        case engine::DirectoryLock::Outcome::InUse:
            if (options.headless) {
                std::cerr << "sinkhole: the data directory " << dataDirectory.string()
                          << " is in use by another game\n";
                return ExitCode{ExitCode::DataDirectoryInUse};
            }
            // Not even the log file: opening it would empty the other game's.
            engine::Log::Warning("the data directory {} is in use by another game: this one plays without saving",
                                 dataDirectory.string());
            created = false;
            break;
        case engine::DirectoryLock::Outcome::Failed:
            engine::Log::Warning("cannot lock the data directory {}: {}; saving without the lock, so keep to one game",
                                 dataDirectory.string(), claim.error);
            break;
    }
    if (created) engine::Log::OpenFile(dataDirectory);
    UseContentOptions(options);

    auto run = std::make_shared<GameRun>();
    run->options = options;
    if (!options.headless) {
        run->window = engine::Window::Open({"Sinkhole", options.windowWidth, options.windowHeight, true});
        if (!run->window) return ExitCode{1};
    }

    engine::EventTrace::SetEnabled(options.traceEvents);
    run->world = std::make_unique<engine::World>(options.seed);
    engine::World& world = *run->world;
    run->systems = AddSystems(world, run->window.get());
    run->soundWaiting = run->systems.audio != nullptr;
    if (!CanDraw(world, run->systems)) return ExitCode{1};

    // What is left of the start cannot fail. The browser runs each of these steps in an animation frame of its
    // own, so no single task holds the page while the game starts; elsewhere they run before the first frame.
    engine::FrameLoopBody body;
    body.startSteps.push_back([run] {
        engine::World& world = *run->world;
        const AppOptions& options = run->options;
        game::RegisterGameScenes(world.Scenes());
        // The development scenes are reachable only when asked for, so a normal run cannot wander into them.
        if (options.scene == "Gallery" || options.scene == "Preview")
            dev::RegisterDevScenes(world.Scenes(), PreviewOf(options));
        run->stats = std::make_unique<RunStats>(world.Scenes());
        game::BuildPersistentObject(world, {options.adFill, options.adLatency, !options.headless});
        if (options.autoplay) AddAutoPlayer(world, options);
        FollowSavesReloadedByThePage(world);
        if (options.traceEvents) {
            world.Scenes().AddSceneLoadedListener([&world](const std::string& scene) { TraceTime(world, scene); });
            run->winTrace = std::make_unique<WinTrace>(world);
        }
    });
    body.startSteps.push_back([run] {
        run->world->Scenes().LoadScene(run->options.scene);
        run->world->ApplyPendingSceneLoad();
        run->lifecycleToken =
            engine::AppLifecycle::AddListener([clock = &run->clock](engine::AppLifecycle::State state) {
                if (state == engine::AppLifecycle::State::Foreground) clock->Reset();
            });
        run->clock.Reset();
    });
    body.frame = [run] { return run->RunFrame(); };
    body.pace = [run] { run->Pace(); };
    body.finish = [run] { run->Finish(); };
    body.asFastAsPossible = options.headless;
    return std::make_unique<engine::FrameLoop>(std::move(body));
}

int RunApp(const AppOptions& options) {
    auto started = StartApp(options);
    if (const auto* exit = std::get_if<ExitCode>(&started)) return exit->code;
    engine::FrameLoop::Run(std::move(std::get<std::unique_ptr<engine::FrameLoop>>(started)));
    return 0;
}

}  // namespace app
