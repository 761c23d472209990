#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "app/CommandLine.h"
#include "engine/base/DirectoryLock.h"
#include "support/GameProcess.h"
#include "support/TempDataDirectory.h"

namespace {

using engine::DirectoryLock;
using testing_support::GameProcess;

constexpr const char* Progress =
    R"({"savedMoney":772,"savedLevel":3,"savedTimerUpgrade":0,"savedSizeUpgrade":0,"savedSpeedUpgrade":0,)"
    R"("savedTimesFail":0,"savedTimesSeenFailTutorial":0,"savedHighscorePercentage":0.0})";

// Until the game has taken the directory (or has ended without taking it): its log file is opened only once
// it holds it. Trying the lock from here instead could take it at the moment the game asks for it.
bool WaitUntilHeld(const std::filesystem::path& directory, GameProcess& game) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline && game.Running()) {
        if (std::filesystem::exists(directory / "player.log")) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// Two games on one data directory: the first holds it for its whole run; a second headless one says so in one
// line and exits with a code of its own before touching anything, and a second windowed one plays without
// saving. The first one's progress is what the directory holds at the end, its own log whole.
TEST(DataDirectoryLockTest, ASecondGameOnTheSameDirectoryNeverWritesThere) {
    const testing_support::TempDataDirectory data;
    const testing_support::TempDataDirectory output;
    data.Write("savefile.json", Progress);
    const std::string directory = data.path.string();
    GameProcess first({"--headless", "--autoplay", "--scene", "Hole", "--seconds", "90", "--data-dir", directory},
                      output.path, "first");
    ASSERT_TRUE(first.Started());
    ASSERT_TRUE(WaitUntilHeld(data.path, first)) << first.Errors();
    EXPECT_EQ(DirectoryLock(data.path).Result(), DirectoryLock::Outcome::InUse);

    GameProcess headless({"--headless", "--autoplay", "--seconds", "5", "--data-dir", directory}, output.path,
                         "headless");
    EXPECT_EQ(headless.Wait(), app::ExitCode::DataDirectoryInUse);
    EXPECT_EQ(headless.Errors(), "sinkhole: the data directory " + directory + " is in use by another game\n");
    EXPECT_EQ(headless.Output(), "");

    GameProcess windowed({"--autoplay", "--scene", "Hole", "--seconds", "1.5", "--data-dir", directory}, output.path,
                         "windowed");
    const int windowedExit = windowed.Wait();
    const std::string windowedLog = windowed.Output() + windowed.Errors();
    if (windowedExit != 1) {  // 1: no window or GL here
        EXPECT_EQ(windowedExit, 0) << windowedLog;
        EXPECT_NE(windowedLog.find("the data directory " + directory +
                                   " is in use by another game: this one plays without saving"),
                  std::string::npos)
            << windowedLog;
    }

    ASSERT_EQ(first.Wait(), 0) << first.Errors();
    const auto summary = nlohmann::json::parse(first.Output(), nullptr, false);
    ASSERT_TRUE(summary.is_object()) << first.Output();
    const auto saved = nlohmann::json::parse(data.Read("savefile.json"), nullptr, false);
    ASSERT_TRUE(saved.is_object()) << data.Read("savefile.json");
    EXPECT_EQ(saved["savedMoney"], summary["money"]);
    EXPECT_EQ(saved["savedLevel"], summary["level"]);
    EXPECT_GE(summary["level"].get<int>(), 3);
    EXPECT_EQ(data.Read("player.log").find("plays without saving"), std::string::npos);
    EXPECT_NE(data.Read("player.log").find("Firebase is ready"), std::string::npos);
    for (const auto& entry : std::filesystem::directory_iterator(data.path))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    // And once the first has ended the directory is free again.
    EXPECT_EQ(DirectoryLock(data.path).Result(), DirectoryLock::Outcome::Taken);
}

}  // namespace
