#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/SaveData.h"
#include "support/HeadlessRun.h"

namespace {

constexpr const char* IntMembers[] = {
    "savedMoney",        "savedLevel",     "savedTimerUpgrade",         "savedSizeUpgrade",
    "savedSpeedUpgrade", "savedTimesFail", "savedTimesSeenFailTutorial"};

// A save holding one hand-edited member; the others are 0, a first launch whose level the built-in player
// wins. A hole that an edit made too fast for it to steer plays level 2 instead, whose countdown ends it.
struct BadSave {
    std::string name;
    std::string member;
    std::string value;  // the JSON text of the member's value
};

void PrintTo(const BadSave& save, std::ostream* out) {
    *out << save.member << " = " << save.value;
}

std::string Content(const BadSave& save) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const char* member : IntMembers) object[member] = 0;
    if (save.member == "savedSpeedUpgrade") object["savedLevel"] = 2;
    object["savedHighscorePercentage"] = 0.0;
    std::string text = object.dump();
    const std::string key = "\"" + save.member + "\":";
    const size_t at = text.find(key) + key.size();
    return text.replace(at, text.find_first_of(",}", at) - at, save.value);
}

std::vector<BadSave> Cases() {
    std::vector<BadSave> cases;
    const std::pair<const char*, std::string> edges[] = {
        {"minus_one", "-1"},
        {"int_min", std::to_string(std::numeric_limits<int>::min())},
        {"int_max", std::to_string(std::numeric_limits<int>::max())},
    };
    for (const char* member : IntMembers)
        for (const auto& [edge, value] : edges)
            cases.push_back({std::string(member) + "_" + edge, member, value});
    for (const auto& [edge, value] : {std::pair{"minus_7_5", "-7.5"}, std::pair{"five", "5"},
                                      std::pair{"nan", "NaN"}, std::pair{"tiny", "1e-26"}})
        cases.push_back({std::string("savedHighscorePercentage_") + edge, "savedHighscorePercentage", value});
    return cases;
}

class BadSaveRunTest : public ::testing::TestWithParam<BadSave> {};

// The game starts from a hand-edited save, the built-in player plays one level to its end, and what is saved
// then is inside every member's domain: no count below 0 (a negative level has no layout and can never be
// won), no wrapped overflow at the top of the range, a best attempt between 0 and 1. Game time is bounded,
// so a level that can never end fails instead of hanging.
TEST_P(BadSaveRunTest, PlaysALevelAndSavesValuesInTheirDomain) {
    testing_support::TempDataDirectory data;
    data.Write("savefile.json", Content(GetParam()));
    const auto run = testing_support::RunGame(testing_support::OneAutoplayedLevel(data));
    ASSERT_EQ(run.exitCode, 0);
    const nlohmann::json& summary = run.summary;
    ASSERT_TRUE(summary.is_object());
    EXPECT_EQ(summary["levels_ended"], 1);

    const nlohmann::json saved = nlohmann::json::parse(data.Read("savefile.json"), nullptr, false);
    ASSERT_TRUE(saved.is_object()) << data.Read("savefile.json");
    for (const auto& [member, value] : saved.items()) {
        if (member == "savedHighscorePercentage") {
            EXPECT_TRUE(value.is_number() && value.get<double>() >= 0.0 && value.get<double>() <= 1.0)
                << value;
        } else {
            const long long max = member.find("Upgrade") != std::string::npos
                                      ? game::SaveData::MaxUpgradeLevel
                                      : std::numeric_limits<int>::max();
            EXPECT_TRUE(value.is_number_integer() && value.get<long long>() >= 0 &&
                        value.get<long long>() <= max)
                << member << " " << value;
        }
    }
    // A level below 0 plays level 0, the first launch's, which the built-in player wins.
    if (GetParam().member == "savedLevel" && GetParam().value.front() == '-') {
        EXPECT_EQ(saved["savedLevel"], 1);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMemberAtItsEdges, BadSaveRunTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

// A save that cannot be read (a directory in its place) is left alone and nothing is saved that run, yet the
// run's progress carries from one hole scene to the next: the second level starts at the level the first one
// reached, not back at zero. Analytics, beside it in the same directory, tells which levels started.
TEST(UnreadableSaveRunTest, ProgressCarriesFromLevelToLevelInMemory) {
    testing_support::TempDataDirectory data;
    std::filesystem::create_directory(data.File("savefile.json"));
    app::AppOptions options = testing_support::OneAutoplayedLevel(data);
    options.levels = 2;
    options.seconds = 300.0;
    const auto run = testing_support::RunGame(options);
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.summary["levels_ended"], 2);

    std::vector<std::pair<std::string, int>> levels;  // level_start, level_up (won) and level_end (lost)
    std::istringstream lines(data.Read("analytics.jsonl"));
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_object() && event.value("event", "").rfind("level_", 0) == 0)
            levels.emplace_back(event["event"], event["params"]["level"].get<int>());
    }
    ASSERT_EQ(levels.size(), 4u);
    const int reached = levels[1].first == "level_up" ? 1 : 0;
    EXPECT_EQ(levels[2], (std::pair<std::string, int>{"level_start", reached}));
    EXPECT_TRUE(std::filesystem::is_directory(data.File("savefile.json")));
}

}  // namespace
