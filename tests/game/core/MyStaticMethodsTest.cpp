/*
 * Checks the arithmetic that maps a level to its place in the four-level cycle and to its chapter.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/core/MyStaticMethods.h"

namespace {

TEST(MyStaticMethodsTest, AppliedLevelKeepsTheFirstLaunchLevelAndRestartsTheCycleAtOne) {
    struct Case {
        int level;
        int applied;
    };
    // From level 1 on this is (level - 1) % 4 + 1, so 1000 gives 999 % 4 + 1 = 4. Zero and
    // negative levels come back unchanged.
    const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4},   {5, 1},
                          {6, 2}, {7, 3}, {8, 4}, {9, 1}, {-3, -3}, {1000, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(game::MyStaticMethods::GetAppliedLevel(c.level), c.applied) << "level " << c.level;
}

TEST(MyStaticMethodsTest, ChapterIsTheFirstCycleThenOnePerCycle) {
    struct Case {
        int level;
        int chapter;
    };
    // Level 8 gives 7 / 4 = 1 and level 9 gives 8 / 4 = 2.
    const Case cases[] = {{0, 0}, {4, 0}, {5, 1}, {8, 1}, {9, 2}, {12, 2}, {13, 3}, {-7, 0}, {INT_MAX, (INT_MAX - 1) / 4}};
    for (const Case& c : cases)
        EXPECT_EQ(game::MyStaticMethods::GetChapter(c.level), c.chapter) << "level " << c.level;
}

}  // namespace
