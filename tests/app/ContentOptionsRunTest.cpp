#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/base/AssetsFolder.h"
#include "support/HeadlessRun.h"
#include "support/TempDataDirectory.h"

namespace {

using testing_support::TempDataDirectory;

// --level starts at the saved level given, keeps every other value of the save, and the run saves from there.
TEST(ContentOptionsRunTest, LevelStartsThereAndKeepsTheRestOfTheSave) {
    const TempDataDirectory data;
    data.Write(
        "savefile.json",
        R"({"savedMoney":37,"savedLevel":2,"savedTimerUpgrade":1,"savedSizeUpgrade":0,"savedSpeedUpgrade":2,)"
        R"("savedTimesFail":1,"savedTimesSeenFailTutorial":1,"savedHighscorePercentage":0.25})");
    app::AppOptions options;
    options.dataDirectory = data.path.string();
    options.headless = true;
    options.scene = "Hole";
    options.seconds = 1.0;
    options.startLevel = 38;
    const auto run = testing_support::RunGame(options);
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.summary["level"], 38);
    EXPECT_EQ(run.summary["chapter"], 9);  // levels 37 to 40
    EXPECT_EQ(run.summary["money"], 37);
    const nlohmann::json saved = nlohmann::json::parse(data.Read("savefile.json"), nullptr, false);
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["savedLevel"], 38);
    EXPECT_EQ(saved["savedMoney"], 37);
    EXPECT_EQ(saved["savedTimerUpgrade"], 1);
    EXPECT_EQ(saved["savedSpeedUpgrade"], 2);
    EXPECT_EQ(saved["savedTimesFail"], 1);
    EXPECT_EQ(saved["savedHighscorePercentage"], 0.25);
}

// A folder of its own, written here: the shipped item kinds, prices and room, and a first level of three
// mugs. The built-in player clears it, so the run collected the folder's three items, not the first home's.
TEST(ContentOptionsRunTest, AssetsDirPlaysTheFolderGiven) {
    const TempDataDirectory assets;
    const std::filesystem::path builtIn = engine::AssetsFolder::BuiltIn();
    for (const char* file : {"items.json", "upgrade_prices.json", "room.json", "palette.json"})
        std::filesystem::copy_file(builtIn / file, assets.File(file));
    std::filesystem::create_directories(assets.File("levels"));
    assets.Write("levels/layout_0.json", R"({"name": "Three mugs", "items": [
        {"kind": "mug", "position": [0, 3]}, {"kind": "mug", "position": [1.5, 4]},
        {"kind": "mug", "position": [-1.5, 4]}]})");

    const TempDataDirectory data;
    app::AppOptions options = testing_support::OneAutoplayedLevel(data);
    options.assetsDirectory = assets.path.string();
    testing::internal::CaptureStderr();
    const auto run = testing_support::RunGame(options);
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.summary["levels_ended"], 1);
    EXPECT_EQ(run.summary["items_collected"], 3);
    EXPECT_EQ(run.summary["level"], 1);  // won
    EXPECT_EQ(engine::AssetsFolder::Root(), assets.path);

    // The next run without the option plays the built-in folder again.
    const TempDataDirectory again;
    testing::internal::CaptureStderr();
    const auto builtInRun = testing_support::RunGame(testing_support::OneAutoplayedLevel(again));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(engine::AssetsFolder::Root(), builtIn);
    EXPECT_GT(builtInRun.summary["items_collected"].get<int>(), 3);
}

}  // namespace
