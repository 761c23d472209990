/*
 * Checks which tutorial a loaded save brings up. Each table row is written to a save in a
 * temporary directory, a rules scene is started on it, and the recorded event names and the stored
 * count of fail-tutorial showings are compared with the row. A separate test covers the switch
 * that turns tutorials off.
 */
#include <gtest/gtest.h>

#include "game/core/SaveData.h"
#include "game/hole/HoleRulesScene.h"
#include "game/hole/TutorialSystem.h"
#include "support/TempDataDirectory.h"

namespace {

using game::SaveData;

struct TutorialCase {
    const char* name;
    // Rows give timesFail before seen, while the LoadCustom call below passes seen first. All are
    // plain ints, so a swapped pair would still compile.
    int level, timer, size, speed, timesFail, seen;
    const char* expected;  // the one tutorial raised, or "" for none
    int seenAfter;
};

class TutorialChoiceTest : public ::testing::TestWithParam<TutorialCase> {
protected:
    testing_support::TempDataDirectory data;
};

TEST_P(TutorialChoiceTest, RaisesAtMostTheOneTutorialDue) {
    const TutorialCase& c = GetParam();
    SaveData::LoadCustom(0, c.level, c.timer, c.size, c.speed, 0.0f, c.seen, c.timesFail);
    ASSERT_TRUE(SaveData::Save());
    testing_support::HoleRulesScene scene;
    scene.Start();

    // The whole list is compared, so a second tutorial raised beside the expected one fails the
    // case too.
    const std::vector<std::string> expected =
        c.expected[0] ? std::vector<std::string>{c.expected} : std::vector<std::string>{};
    EXPECT_EQ(scene.events.names, expected);
    EXPECT_EQ(SaveData::TimesSeenFailTutorial(), c.seenAfter);
}

// The showings count moves only in the rows where a failed player with upgrades gets the upgrade
// tutorial, as from 2 to 3. At 3 a failure alone no longer raises it, yet level 3 without upgrades
// still does and leaves the count at 3. The row names become test names, so they must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialChoiceTest,
    ::testing::Values(
        TutorialCase{"level_0_first", 0, 0, 0, 0, 3, 0, "FirstTutorial", 0},
        TutorialCase{"level_1_second", 1, 0, 0, 0, 0, 0, "SecondTutorial", 0},
        TutorialCase{"level_1_with_timer_after_failure", 1, 1, 0, 0, 1, 2, "UpgradeTutorial", 3},
        TutorialCase{"level_1_with_timer_no_failure", 1, 1, 0, 0, 0, 0, "", 0},
        TutorialCase{"level_2_no_upgrades", 2, 0, 0, 0, 0, 0, "UpgradeTutorial", 0},
        TutorialCase{"level_3_no_upgrades_after_three_showings", 3, 0, 0, 0, 4, 3, "UpgradeTutorial", 3},
        TutorialCase{"level_3_with_speed", 3, 0, 0, 1, 0, 0, "", 0},
        TutorialCase{"level_4_no_upgrades", 4, 0, 0, 0, 0, 0, "", 0},
        TutorialCase{"failure_after_three_showings", 6, 0, 0, 0, 2, 3, "", 3},
        TutorialCase{"failure_with_upgrades", 7, 2, 1, 1, 1, 0, "UpgradeTutorial", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TutorialSystemTest, DisabledTutorialsRaiseNothingAndSayItOnCreate) {
    testing_support::TempDataDirectory data;
    SaveData::LoadCustom(0, 0, 0, 0, 0, 0.0f, 0, 0);
    testing_support::HoleEventRecorder events;
    testing_support::TestWorld test;
    {
        engine::World::Batch batch(test.world);
        // Set while the batch is still open; level 0 would otherwise raise FirstTutorial, as the
        // table's first row shows.
        test.world.CreateObject("TutorialSystem").AddComponent<game::TutorialSystem>().tutorialDisabled =
            true;
    }
    game::HoleBackendEvents::SavesLoadEvent();
    EXPECT_TRUE(events.names.empty());
    EXPECT_TRUE(test.log.Contains(engine::LogLevel::Warning, "tutorial is disabled"));
}

}  // namespace
