#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/App.h"
#include "support/TempDataDirectory.h"

namespace {

struct RunOutput {
    std::string events;   // the event trace, without the log lines around it (they carry clock times)
    std::string summary;
};

RunOutput KeepEvents(const std::string& standardError, const std::string& standardOutput) {
    std::istringstream lines(standardError);
    RunOutput output{"", standardOutput};
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("event ", 0) == 0) output.events += line + "\n";
    return output;
}

app::AppOptions TracedAutoplay(const testing_support::TempDataDirectory& data) {
    app::AppOptions options;
    options.dataDirectory = data.path.string();
    options.headless = true;
    options.autoplay = true;
    options.traceEvents = true;
    options.scene = "Hole";
    options.seed = 3;
    options.seconds = 12.0;
    return options;
}

// The browser calls the frame loop back once per animation frame instead of looping; the game must not notice.
// A seeded autoplay run raises the same events in the same frames, and stops with the same summary, whether
// the desktop loop drives it or the per-frame callback does, frame by frame.
TEST(FrameLoopRunTest, PerFrameCallbackPlaysTheSameRunAsTheDesktopLoop) {
    const testing_support::TempDataDirectory desktopData;
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    ASSERT_EQ(app::RunApp(TracedAutoplay(desktopData)), 0);
    const std::string desktopOut = testing::internal::GetCapturedStdout();
    const RunOutput desktop = KeepEvents(testing::internal::GetCapturedStderr(), desktopOut);

    const testing_support::TempDataDirectory callbackData;
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    auto started = app::StartApp(TracedAutoplay(callbackData));
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<engine::FrameLoop>>(started));
    auto& loop = *std::get<std::unique_ptr<engine::FrameLoop>>(started);
    int callbacks = 1;
    while (loop.RunOnce()) ++callbacks;
    const std::string callbackOut = testing::internal::GetCapturedStdout();
    const RunOutput callback = KeepEvents(testing::internal::GetCapturedStderr(), callbackOut);

    EXPECT_NE(desktop.events.find("HoleGameplayEvents.ItemCollect"), std::string::npos) << "the run played nothing";
    EXPECT_EQ(callback.events, desktop.events);
    EXPECT_EQ(callback.summary, desktop.summary);
    EXPECT_NE(desktop.summary.find("\"frames\":" + std::to_string(callbacks) + ","), std::string::npos)
        << "one callback is one frame: " << desktop.summary;
    EXPECT_FALSE(loop.RunOnce()) << "a finished loop runs no more frames";
}

}  // namespace
