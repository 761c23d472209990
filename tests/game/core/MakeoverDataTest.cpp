#include <gtest/gtest.h>

#include <vector>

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

// Each size keeps its own tally and maximum, whether reached by name or by size; a size value beyond the four
// counts as Huge, as a collected item of such a size always has.
TEST(MakeoverDataTest, EverySizeKeepsItsOwnTallyAndMaximum) {
    using game::ItemSize;
    MakeoverData::SetMaxAmounts(10, 20, 30, 40);
    MakeoverData::Initialize();
    MakeoverData::AddSmall();
    for (int i = 0; i < 2; ++i) MakeoverData::AddMedium();
    for (int i = 0; i < 3; ++i) MakeoverData::Add(ItemSize::Large);
    for (int i = 0; i < 4; ++i) MakeoverData::AddHuge();
    MakeoverData::Add(static_cast<ItemSize>(7));

    std::vector<int> counts, maxima;
    for (const ItemSize size : MakeoverData::Sizes) {
        counts.push_back(MakeoverData::Count(size));
        maxima.push_back(MakeoverData::Max(size));
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(maxima, (std::vector<int>{10, 20, 30, 40}));
    EXPECT_EQ((std::vector<int>{MakeoverData::SmallCount(), MakeoverData::MediumCount(),
                                MakeoverData::LargeCount(), MakeoverData::HugeCount()}),
              counts);
    EXPECT_EQ((std::vector<int>{MakeoverData::SmallMax(), MakeoverData::MediumMax(), MakeoverData::LargeMax(),
                                MakeoverData::HugeMax()}),
              maxima);
    MakeoverData::SetMaxAmounts(0, 0, 0, 0);
    MakeoverData::Initialize();
}

}  // namespace
