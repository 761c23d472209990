#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "support/HeadlessRun.h"
#include "support/TempDataDirectory.h"

namespace {

struct RunCase {
    const char* name;
    const char* scene;
    int levels;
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
    EXPECT_EQ(summary["scene"], "Hole");
    const nlohmann::json saved = nlohmann::json::parse(data.Read("savefile.json"), nullptr, false);
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["savedLevel"], summary["level"]);

    // Analytics heard each level: its start, then its end (won or lost) with the same level number. Only wins
    // move the saved level on, so from a first launch the saved level is the number of wins. Other events
    // (ads, for one) may sit between them.
    std::vector<std::pair<std::string, int>> events;
    std::istringstream lines(data.Read("analytics.jsonl"));
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        ASSERT_TRUE(event.is_object()) << line;
        const std::string name = event.value("event", "");
        if (name.rfind("level_", 0) != 0) continue;
        ASSERT_TRUE(event.contains("params") && event["params"].contains("level")) << line;
        events.emplace_back(name, event["params"]["level"].get<int>());
    }
    ASSERT_EQ(events.size(), 2u * static_cast<std::size_t>(run.levels));
    int wins = 0;
    for (std::size_t i = 0; i < events.size(); i += 2) {
        EXPECT_EQ(events[i].first, "level_start");
        EXPECT_TRUE(events[i + 1].first == "level_up" || events[i + 1].first == "level_end")
            << events[i + 1].first;
        EXPECT_EQ(events[i + 1].second, events[i].second);
        if (events[i + 1].first == "level_up") ++wins;
    }
    EXPECT_EQ(summary["level"], wins);
}

INSTANTIATE_TEST_SUITE_P(FromAFirstLaunch, AutoplayRunTest,
                         ::testing::Values(RunCase{"TwoHoleLevels", "Hole", 2},
                                           // hole, makeover, hole, makeover, hole: each makeover leads back
                                           RunCase{"ThroughTwoMakeoverScenes", "Hole", 3},
                                           RunCase{"FromTheMakeoverScene", "Makeover", 1},
                                           RunCase{"FromTheLoadingScene", "Loading", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A save at level 2, tutorials behind it, no coins and no upgrades.
constexpr const char* LevelTwoSave =
    R"({"savedMoney":0,"savedLevel":2,"savedTimerUpgrade":0,"savedSizeUpgrade":0,)"
    R"("savedSpeedUpgrade":0,"savedTimesFail":0,"savedTimesSeenFailTutorial":0,)"
    R"("savedHighscorePercentage":0.0})";

// A player at level 2 with no money and an ad on every request takes each upgrade through a watched ad, and
// the installation's counter counts them; with no ad ever filled, or a player who takes none of the ads on
// offer, the level is played without them.
TEST(AutoplayAdRunTest, WithoutMoneyTheUpgradesComeFromWatchedAdsAndNoFillPlaysOn) {
    const struct {
        double fill;
        double adShare;
        int rewarded;
    } cases[] = {{1.0, 1.0, 3}, {0.0, 1.0, 0}, {1.0, 0.0, 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE("fill " + std::to_string(each.fill) + ", ads taken " + std::to_string(each.adShare));
        testing_support::TempDataDirectory data;
        data.Write("savefile.json", LevelTwoSave);
        app::AppOptions options = testing_support::OneAutoplayedLevel(data);
        options.adFill = each.fill;
        options.autoplayAds = each.adShare;
        const auto run = testing_support::RunGame(options);
        ASSERT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.summary["levels_ended"], 1);
        const nlohmann::json settings = nlohmann::json::parse(data.Read("settings.json"), nullptr, false);
        EXPECT_EQ(settings.is_object() ? settings.value("rewarded_ads", 0) : 0, each.rewarded);
    }
}

// The skill given on the command line is the one that plays: in the same seconds of the same level and seed an
// expert swallows far more than a newcomer, on a level of the first home and on a later chapter's.
TEST(AutoplaySkillRunTest, TheSkillAskedForIsTheOneThatPlays) {
    struct Case {
        const char* save;
        int seed;
        double seconds;
    };
    constexpr const char* ChapterOneSave =
        R"({"savedMoney":0,"savedLevel":6,"savedTimerUpgrade":0,"savedSizeUpgrade":0,)"
        R"("savedSpeedUpgrade":0,"savedTimesFail":0,"savedTimesSeenFailTutorial":3,"savedHighscorePercentage":0.0})";
    for (const Case& each : {Case{LevelTwoSave, 1, 12.0}, Case{ChapterOneSave, 3, 15.0}}) {
        SCOPED_TRACE(each.save);
        int collected[2] = {0, 0};
        for (int expert = 0; expert < 2; ++expert) {
            testing_support::TempDataDirectory data;
            data.Write("savefile.json", each.save);
            app::AppOptions options = testing_support::OneAutoplayedLevel(data);
            options.levels.reset();
            options.seconds = each.seconds;
            options.seed = each.seed;
            options.adFill = 0.0;
            options.autoplaySkill = expert;
            const auto run = testing_support::RunGame(options);
            ASSERT_EQ(run.exitCode, 0);
            ASSERT_TRUE(run.summary.is_object());
            collected[expert] = run.summary["items_collected"].get<int>();
        }
        EXPECT_GT(collected[1], collected[0] + 3) << "newcomer " << collected[0] << ", expert " << collected[1];
    }
}

}  // namespace
