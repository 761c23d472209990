#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/App.h"
#include "support/HeadlessRun.h"
#include "support/TempDataDirectory.h"

namespace {

struct Replay {
    std::string trace;  // the event and game-time lines, without the log lines (they carry clock times)
    std::string summary;
    std::string save;
};

// Two hole levels and the makeover room between them, from a first launch, played by the built-in player
// with one seed: its pointer input comes from the seed alone.
Replay Play(std::uint32_t seed) {
    const testing_support::TempDataDirectory data;
    app::AppOptions options = testing_support::OneAutoplayedLevel(data);
    options.traceEvents = true;
    options.levels = 2;
    options.seconds = 200.0;
    options.seed = seed;
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    EXPECT_EQ(app::RunApp(options), 0);
    Replay replay;
    replay.summary = testing::internal::GetCapturedStdout();
    std::istringstream lines(testing::internal::GetCapturedStderr());
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("event ", 0) == 0 || line.rfind("time ", 0) == 0) replay.trace += line + "\n";
    replay.save = data.Read("savefile.json");
    return replay;
}

// A seed and the input it drives replay a run exactly: the same events in the same order at the same game
// times, the same summary and the same save file, byte for byte. Another seed plays another run.
TEST(ReplayRunTest, TheSameSeedReplaysTwoLevelsAndAMakeoverExactly) {
    const Replay first = Play(11);
    const Replay again = Play(11);
    ASSERT_NE(first.trace.find("time "), std::string::npos);
    EXPECT_NE(first.trace.find(" Makeover\n"), std::string::npos)
        << "the run never reached the makeover room";
    EXPECT_NE(first.summary.find("\"levels_ended\":2"), std::string::npos) << first.summary;
    EXPECT_NE(first.save, "<missing>");
    EXPECT_EQ(again.trace, first.trace);
    EXPECT_EQ(again.summary, first.summary);
    EXPECT_EQ(again.save, first.save);

    const Replay other = Play(12);
    EXPECT_NE(other.trace, first.trace);
}

}  // namespace
