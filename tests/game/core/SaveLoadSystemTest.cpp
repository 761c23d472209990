/*
 * Plays short levels through a rules scene and checks the progress left behind, both in SaveData's
 * static values and in savefile.json. Each test sets the starting progress, starts the scene,
 * collects worths or presses an upgrade, then compares the whole file as text, so a change in
 * member order or number format fails here too.
 */
#include <gtest/gtest.h>

#include "game/core/SaveData.h"
#include "game/core/SaveLoadSystem.h"
#include "game/hole/HoleRulesScene.h"
#include "support/TempDataDirectory.h"

namespace {

using engine::LogLevel;
using game::SaveData;
using testing_support::HoleRulesScene;
using testing_support::Worth;

// Saved progress as a file, in member order: money, level, timer, size, speed, fails, fail tutorials, best.
std::string SaveFile(int money, int level, int timer, int size, int speed, int fails, int seen,
                     const char* best) {
    // The best attempt comes in as text because std::to_string would turn 0.4 into "0.400000",
    // while the file holds "0.4".
    return "{\"savedMoney\":" + std::to_string(money) + ",\"savedLevel\":" + std::to_string(level) +
           ",\"savedTimerUpgrade\":" + std::to_string(timer) +
           ",\"savedSizeUpgrade\":" + std::to_string(size) +
           ",\"savedSpeedUpgrade\":" + std::to_string(speed) +
           ",\"savedTimesFail\":" + std::to_string(fails) +
           ",\"savedTimesSeenFailTutorial\":" + std::to_string(seen) +
           ",\"savedHighscorePercentage\":" + best + "}";
}

class SaveLoadSystemTest : public ::testing::Test {
protected:
    // SaveData is static and outlives a test, so it is zeroed here. LoadCustom ends with best,
    // tutorials seen, fails; SaveFile ends with fails, tutorials seen, best.
    void SetUp() override { SaveData::LoadCustom(0, 0, 0, 0, 0, 0.0f, 0, 0); }

    testing_support::TempDataDirectory data;
};

TEST_F(SaveLoadSystemTest, FirstLaunchPlaysTheFirstTutorialAndWinningItSavesLevelOne) {
    HoleRulesScene scene({Worth(5), Worth(7)});
    scene.Start();
    EXPECT_EQ(scene.events.names, (std::vector<std::string>{"FirstTutorial"}));

    scene.Collect(5);
    scene.Collect(7);
    scene.Finish();
    EXPECT_EQ(data.Read("savefile.json"), SaveFile(12, 1, 0, 0, 0, 0, 0, "0.0"));
}

TEST_F(SaveLoadSystemTest, LostLevelCountsAFailureAndKeepsUpgradesAndTheBestAttempt) {
    SaveData::LoadCustom(100, 3, 1, 0, 0, 0.0f, 3, 0);
    ASSERT_TRUE(SaveData::Save());
    HoleRulesScene scene({Worth(10), Worth(10), Worth(10)});
    scene.Start();

    scene.Collect(10);
    scene.Collect(2);  // 12 of 30 points
    scene.Finish();
    // Money grows by the points even on a loss, 100 + 12 = 112, and the best attempt is 12 / 30 =
    // 0.4.
    EXPECT_EQ(data.Read("savefile.json"), SaveFile(112, 3, 1, 0, 0, 1, 3, "0.4"));
    EXPECT_FALSE(scene.saveLoad->HasWon());
}

TEST_F(SaveLoadSystemTest, WonLevelAdvancesAndClearsUpgradesAndFailures) {
    SaveData::LoadCustom(100, 3, 2, 1, 0, 0.3f, 0, 2);
    ASSERT_TRUE(SaveData::Save());
    HoleRulesScene scene({Worth(10), Worth(20)});
    scene.Start();
    ASSERT_EQ(scene.events.Count("UpgradeTutorial"), 1);  // a failure at this level shows it once more

    scene.Collect(10);
    scene.Collect(20);
    scene.Finish();
    // All 30 points are paid, 100 + 30 = 130. The 1 is the tutorial shown at the start, which the
    // win does not clear, unlike the 0.3 best and the 2 failures.
    EXPECT_EQ(data.Read("savefile.json"), SaveFile(130, 4, 0, 0, 0, 0, 1, "0.0"));
}

TEST_F(SaveLoadSystemTest, SceneFinishTwiceSavesOnce) {
    HoleRulesScene scene({Worth(10)});
    scene.Start();
    scene.Finish();
    ASSERT_EQ(SaveData::TimesFail(), 1);
    // With the file gone, a second save would show up even if it wrote the same values.
    std::filesystem::remove(data.File("savefile.json"));

    scene.Finish();
    EXPECT_EQ(SaveData::TimesFail(), 1);
    EXPECT_EQ(data.Read("savefile.json"), "<missing>");
}

TEST_F(SaveLoadSystemTest, EachUpgradeIsCountedAndSavedAtOnceWithTheNewBalance) {
    SaveData::LoadCustom(60, 2, 0, 0, 0, 0.0f, 0, 0);
    ASSERT_TRUE(SaveData::Save());
    HoleRulesScene scene;
    scene.Start();

    scene.timer->UpgradePress();
    // The first timer upgrade costs 50, so 60 leaves 10; the file is read without finishing the
    // level.
    EXPECT_EQ(data.Read("savefile.json"), SaveFile(10, 2, 1, 0, 0, 0, 0, "0.0"));
}

TEST_F(SaveLoadSystemTest, CustomValuesReplaceTheFileOnlyWhenSavedOnStart) {
    ASSERT_TRUE(SaveData::Save());
    const std::string before = data.Read("savefile.json");
    // False must run first: the true pass overwrites the file that the false pass expects
    // unchanged.
    for (const bool saveOnStart : {false, true}) {
        HoleRulesScene scene;
        scene.saveLoad->startWithCustomValues = true;
        scene.saveLoad->saveOnStart = saveOnStart;
        scene.saveLoad->customMoney = 500;
        scene.saveLoad->customLevel = 4;
        scene.saveLoad->customHighscorePercentage = 0.25f;
        scene.saveLoad->customTimesLost = 2;
        scene.Start();

        EXPECT_EQ(scene.money->CurrentMoney(), 500);
        EXPECT_EQ(SaveData::Level(), 4);
        EXPECT_EQ(SaveData::TimesFail(), 2);
        EXPECT_TRUE(scene.test.log.Contains(LogLevel::Warning, "startWithCustomValues is set to true"));
        EXPECT_EQ(scene.test.log.Contains(LogLevel::Warning, "saveOnStart is set to true"), saveOnStart);
        EXPECT_EQ(data.Read("savefile.json"), saveOnStart ? SaveFile(500, 4, 0, 0, 0, 2, 0, "0.25") : before);
    }
}

}  // namespace
