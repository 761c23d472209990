#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/App.h"
#include "support/TempDataDirectory.h"

namespace {

struct RunCase {
    const char* name;
    const char* scene;
    int levels;
    int savedLevel;
};

class AutoplayRunTest : public ::testing::TestWithParam<RunCase> {};

// The whole game, headless, played by the built-in player from a first launch: each hole level ends, is saved,
// the makeover scene builds what it collected and leads to the next hole level, until the run has ended the
// hole levels asked for. Game time is bounded, so a level that never ends fails the test instead of hanging it.
TEST_P(AutoplayRunTest, PlaysLevelAfterLevelAndSavesEach) {
    const RunCase& run = GetParam();
    testing_support::TempDataDirectory data;
    app::AppOptions options;
    options.dataDirectory = data.path.string();
    options.headless = true;
    options.autoplay = true;
    options.scene = run.scene;
    options.levels = run.levels;
    options.seconds = 150.0;

    testing::internal::CaptureStdout();
    ASSERT_EQ(app::RunApp(options), 0);
    const nlohmann::json summary =
        nlohmann::json::parse(testing::internal::GetCapturedStdout(), nullptr, false);
    ASSERT_TRUE(summary.is_object());
    EXPECT_EQ(summary["levels_ended"], run.levels);
    EXPECT_EQ(summary["level"], run.savedLevel);
    EXPECT_EQ(summary["scene"], "Hole");
    const nlohmann::json saved = nlohmann::json::parse(data.Read("savefile.json"), nullptr, false);
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["savedLevel"], run.savedLevel);
}

INSTANTIATE_TEST_SUITE_P(FromAFirstLaunch, AutoplayRunTest,
                         ::testing::Values(RunCase{"TwoHoleLevels", "Hole", 2, 2},
                                           // hole, makeover, hole, makeover, hole: each makeover leads back
                                           RunCase{"ThroughTwoMakeoverScenes", "Hole", 3, 2},
                                           RunCase{"FromTheMakeoverScene", "Makeover", 1, 1},
                                           RunCase{"FromTheLoadingScene", "Loading", 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
