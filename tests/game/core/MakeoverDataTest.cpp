/*
 * Checks the tallies of collected sizes, which live in static state together with their maxima and
 * the level played. SetMaxAmounts and SetLevel come before Initialize, which takes the level from
 * SaveData at that moment.
 */
#include <gtest/gtest.h>

#include "game/core/MakeoverData.h"
#include "game/core/SaveData.h"

namespace {

using game::MakeoverData;
using game::SaveData;

TEST(MakeoverDataTest, InitializeClearsCountsKeepsMaximaAndRemembersThePlayedLevel) {
    MakeoverData::SetMaxAmounts(3, 0, 0, 2);
    SaveData::SetLevel(6);
    MakeoverData::Initialize();
    for (int i = 0; i < 3; ++i) MakeoverData::AddSmall();
    MakeoverData::AddHuge();
    SaveData::SetLevel(7);  // the won level advances; the tallies still describe level 6

    EXPECT_EQ(MakeoverData::SmallCount(), 3);
    EXPECT_EQ(MakeoverData::MediumCount(), 0);
    EXPECT_EQ(MakeoverData::LargeCount(), 0);
    EXPECT_EQ(MakeoverData::HugeCount(), 1);
    EXPECT_EQ(MakeoverData::SmallMax(), 3);
    EXPECT_EQ(MakeoverData::HugeMax(), 2);
    EXPECT_EQ(MakeoverData::LevelNumber(), 6);
    // Level 6 is the second of its cycle: (6 - 1) % 4 + 1 = 2.
    EXPECT_EQ(MakeoverData::AppliedLevelNumber(), 2);

    MakeoverData::Initialize();
    EXPECT_EQ(MakeoverData::SmallCount() + MakeoverData::HugeCount(), 0);
    EXPECT_EQ(MakeoverData::SmallMax(), 3);
}

}  // namespace
