#include <gtest/gtest.h>
#include <sys/resource.h>

#include <condition_variable>
#include <csignal>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/Storage.h"
#include "engine/platform/BackgroundTasks.h"
#include "game/services/FirebaseManager.h"
#include "game/services/LocalAnalytics.h"
#include "support/TempDataDirectory.h"
#include "support/TestWorld.h"

namespace {

using engine::LogLevel;
using testing_support::TempDataDirectory;
using testing_support::TestWorld;

std::vector<std::string> FileLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The local backend whose dependency check waits on the worker thread until the test opens the gate, so the
// main thread can send events while the check is still running.
class GatedAnalytics : public game::LocalAnalytics {
public:
    using LocalAnalytics::LocalAnalytics;

    game::DependencyStatus CheckDependencies() override {
        std::unique_lock lock(mutex);
        opened.wait(lock, [this] { return open; });
        return LocalAnalytics::CheckDependencies();
    }
    void Open() {
        {
            std::lock_guard lock(mutex);
            open = true;
        }
        opened.notify_all();
    }

private:
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
};

struct AnalyticsWorld {
    explicit AnalyticsWorld(const std::filesystem::path& directory) {
        auto& object = test.world.CreateObject("Persistent");
        manager = &object.AddComponent<game::FirebaseManager>();
        auto gated = std::make_unique<GatedAnalytics>(directory);
        backend = gated.get();
        manager->backend = std::move(gated);
        test.StepFrames(1);  // start: the check begins on its worker
    }
    // Opens the gate and lets the worker finish; the check's outcome is then published.
    void FinishCheck() {
        backend->Open();
        manager->tasks.reset();
    }

    TestWorld test;
    game::FirebaseManager* manager = nullptr;
    GatedAnalytics* backend = nullptr;
};

TEST(AnalyticsTest, EventsBeforeTheCheckSucceedsAreDroppedWithTheirLinesAndLaterOnesAreWritten) {
    TempDataDirectory data;
    AnalyticsWorld analytics(data.path);
    analytics.manager->LogLevelStartedEvent(3);
    analytics.manager->LogEvent("rewarded_1");
    analytics.manager->LogEvent("bonus", "coins", 7);
    EXPECT_FALSE(analytics.manager->IsReady());
    EXPECT_TRUE(analytics.test.log.Contains(LogLevel::Info, "Firebase Not Initialized"));
    EXPECT_TRUE(analytics.test.log.Contains(LogLevel::Info, "$$ Firebase Event: rewarded_1"));
    EXPECT_TRUE(analytics.test.log.Contains(LogLevel::Info, "$$ Firebase Event: bonus coins 7"));
    EXPECT_EQ(analytics.test.log.Count(LogLevel::Info, "$$ Firebase is not ready"), 2);
    EXPECT_FALSE(analytics.test.log.ContainsSubstring(LogLevel::Info, "level_start"))
        << "a level event that is not sent is not logged as sent";

    analytics.FinishCheck();
    EXPECT_TRUE(analytics.manager->IsReady());
    EXPECT_TRUE(analytics.test.log.Contains(LogLevel::Info, "$$ Firebase is ready"));
    analytics.test.log.Clear();

    analytics.manager->LogLevelStartedEvent(3);
    analytics.manager->LogLevelCompleteEvent(0);
    analytics.manager->LogLevelFailedEvent(2);
    analytics.manager->LogEvent("inter_5");
    analytics.manager->LogEvent("bonus", "coins", 7);
    for (const char* line : {"$$ Firebase Event: level_start 3", "$$ Firebase Event: level_complete 0",
                             "$$ Firebase Event: level_failed 2", "$$ Firebase Event: inter_5"})
        EXPECT_TRUE(analytics.test.log.Contains(LogLevel::Info, line)) << line;
    EXPECT_FALSE(analytics.test.log.ContainsSubstring(LogLevel::Info, "not ready"));
    EXPECT_EQ(FileLines(data.File("analytics.jsonl")),
              (std::vector<std::string>{R"({"event":"level_start","params":{"level":3}})",
                                        R"({"event":"level_up","params":{"success":1,"level":0}})",
                                        R"({"event":"level_end","params":{"success":0,"level":2}})",
                                        R"({"event":"inter_5","params":{}})",
                                        R"({"event":"bonus","params":{"coins":7}})"}))
        << "nothing from before readiness was queued";
}

TEST(AnalyticsTest, ADirectoryThatCannotBeWrittenLeavesAnalyticsNotReadyAndTheGameGoesOn) {
    TempDataDirectory data;
    data.Write("blocker", "a file where the directory should be");
    AnalyticsWorld analytics(data.File("blocker") / "analytics");
    analytics.FinishCheck();
    EXPECT_FALSE(analytics.manager->IsReady());
    EXPECT_TRUE(analytics.test.log.Contains(
        LogLevel::Info, "$$ Could not resolve all Firebase dependencies: UnavailablePermission"));
    analytics.manager->LogLevelFailedEvent(1);
    analytics.manager->LogEvent("rewarded_1");
    EXPECT_TRUE(analytics.test.log.Contains(LogLevel::Info, "Firebase Not Initialized"));
    EXPECT_TRUE(analytics.test.log.Contains(LogLevel::Info, "$$ Firebase is not ready"));
    analytics.test.StepFrames(2);
}

// A process killed in the middle of a write leaves a torn last line; the next event starts on a line of its
// own, so every whole line stays readable.
TEST(AnalyticsTest, ATornLastLineFromAKilledRunDoesNotSwallowTheNextEvent) {
    TempDataDirectory data;
    data.Write("analytics.jsonl",
               "{\"event\":\"level_start\",\"params\":{\"level\":0}}\n{\"event\":\"level_u");
    game::LocalAnalytics analytics(data.path);
    analytics.LogEvent("level_start", {{"level", 1}});
    const auto lines = FileLines(data.File("analytics.jsonl"));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(nlohmann::json::parse(lines[1], nullptr, false).is_discarded());
    EXPECT_EQ(nlohmann::json::parse(lines[2]),
              nlohmann::json::parse(R"({"event":"level_start","params":{"level":1}})"));
}

// Every append leaves the file ending in a newline, so the next line never needs one guessed: when the end
// cannot be read, the line goes on as it is, never after an empty line (which strict line readers reject).
TEST(AnalyticsTest, EveryWriteEndsItsLineAndAnUnreadableEndGetsNoEmptyLine) {
    const std::pair<std::optional<char>, std::string> cases[] = {
        {'\n', "{}\n"}, {'}', "\n{}\n"}, {std::nullopt, "{}\n"}};
    for (const auto& [last, written] : cases) EXPECT_EQ(engine::Storage::LineAfter(last, "{}"), written);

    TempDataDirectory data;
    game::LocalAnalytics analytics(data.path);
    analytics.LogEvent("level_start", {{"level", 0}});
    analytics.LogEvent("level_up", {{"level", 0}});
    EXPECT_EQ(data.Read("analytics.jsonl"),
              "{\"event\":\"level_start\",\"params\":{\"level\":0}}\n{\"event\":\"level_up\",\"params\":{\"level\":0}}\n");
}

// A file size limit cuts a write short as a full disk does, after part of the line is on disk: that part is
// taken back, so the file keeps only whole lines and the next event, once there is room, is whole as well.
TEST(AnalyticsTest, AWriteCutShortLeavesNoHalfLine) {
    TempDataDirectory data;
    const std::string first = R"({"event":"level_start","params":{"level":0}})";
    data.Write("analytics.jsonl", first + "\n");
    game::LocalAnalytics analytics(data.path);
    engine::LogCapture log;

    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);  // the limit reports by signal, then by error
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit tight = previous;
    tight.rlim_cur = first.size() + 1 + 10;  // ten bytes of the next line fit
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    analytics.LogEvent("level_end", {{"level", 0}});
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(data.Read("analytics.jsonl"), first + "\n");
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "bytes were written; the line is left out"));
    analytics.LogEvent("level_start", {{"level", 1}});
    const auto lines = FileLines(data.File("analytics.jsonl"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(lines[1]),
              nlohmann::json::parse(R"({"event":"level_start","params":{"level":1}})"));
}

}  // namespace
