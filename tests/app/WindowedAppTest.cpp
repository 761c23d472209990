#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "app/App.h"
#include "engine/base/Log.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/FrameLoop.h"
#include "support/TempDataDirectory.h"

namespace {

// Sets an environment variable for the life of the object and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) previous = old;
        setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        if (previous.empty())
            unsetenv(name);
        else
            setenv(name, previous.c_str(), 1);
    }

private:
    const char* name;
    std::string previous;
};

TEST(WindowedAppTest, WithoutADisplayTheGameSaysSoAndExitsWithOne) {
    const ScopedEnvironment driver("SDL_VIDEODRIVER", "no-such-display");
    engine::LogCapture log;
    app::AppOptions options;
    options.dataDirectory = (std::filesystem::temp_directory_path() / "sinkhole-windowed-app-test").string();
    options.seconds = 0.1;
    EXPECT_EQ(app::RunApp(options), 1);
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "Cannot open a window: no display"));
}

void PushWindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    SDL_PushEvent(&event);
}

// A minimised window holds game time: a run limited to a fraction of a second of game time keeps going for
// as long as it stays minimised, and once restored it ends with no more game time than its limit, the time
// away uncounted. Focus lost alone holds nothing.
TEST(WindowedAppTest, MinimisedHoldsGameTimeAndRestoredCountsNoneOfTheTimeAway) {
    const testing_support::TempDataDirectory data;
    app::AppOptions options;
    options.dataDirectory = data.path.string();
    options.scene = "Hole";
    options.seconds = 0.4;
    testing::internal::CaptureStdout();
    auto started = app::StartApp(options);
    if (!std::holds_alternative<std::unique_ptr<engine::FrameLoop>>(started)) {
        testing::internal::GetCapturedStdout();
        GTEST_SKIP() << "no window or GL here";
    }
    auto& loop = *std::get<std::unique_ptr<engine::FrameLoop>>(started);
    ASSERT_TRUE(loop.RunOnce());
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // Frames that each take at least 10 ms hold the window minimised for more than the run's whole limit,
    // however fast or loaded the machine: counted, that time would end the run before the restore.
    constexpr int HeldFrames = 50;
    for (int heldFrames = 0; heldFrames < HeldFrames; ++heldFrames) {
        ASSERT_TRUE(loop.RunOnce()) << "the run ended while minimised, after " << heldFrames << " frames";
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(engine::AppLifecycle::Current(), engine::AppLifecycle::State::Background);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    ASSERT_TRUE(loop.RunOnce()) << "focus alone brought the game back";
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    int framesBack = 0;
    while (loop.RunOnce()) ASSERT_LT(++framesBack, 100000);
    const std::string summary = testing::internal::GetCapturedStdout();
    const auto at = summary.find("\"seconds\":");
    ASSERT_NE(at, std::string::npos) << summary;
    EXPECT_LT(std::stod(summary.substr(at + 10)), 0.4 + 0.34) << summary;
    EXPECT_EQ(engine::AppLifecycle::Current(), engine::AppLifecycle::State::Foreground);
}

}  // namespace
