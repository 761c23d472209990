/*
 * Checks when an item counts as collected, how often it says so, and which makeover tally it adds
 * to. Items are placed at a height by hand, without physics, and frames are stepped so that they
 * can notice their own depth. A counter subscribed to the collect event keeps the raises and the
 * points apart, so a repeated raise can be told from a wrong value.
 */
#include <gtest/gtest.h>

#include "game/core/HoleGameplayEvents.h"
#include "game/core/MakeoverData.h"
#include "game/hole/Item.h"
#include "support/TestWorld.h"

namespace {

using game::ItemBase;
using game::ItemSize;

// Counts raises of ItemCollect while it lives.
struct CollectCounter {
    CollectCounter() { game::HoleGameplayEvents::OnItemCollect.Subscribe(this, &CollectCounter::Count); }
    ~CollectCounter() { game::HoleGameplayEvents::OnItemCollect.Unsubscribe(this, &CollectCounter::Count); }
    void Count(int points) { total += points, ++raises; }
    int total = 0;
    int raises = 0;
};

// The expected raises also scale the expected points: one raise of a 7-point item gives 7, none
// gives 0.
struct DepthCase {
    const char* name;
    float height;
    int raises;
};

class ItemDepthTest : public ::testing::TestWithParam<DepthCase> {};

// Three frames are stepped although one would do to collect: the item stays at its depth, so a
// single raise also shows that it is not collected again on later frames.
TEST_P(ItemDepthTest, IsCollectedAtOrBelowTheCollectDepthOnly) {
    testing_support::TestWorld test;
    engine::GameObject& object = test.world.CreateObject("item");
    object.AddComponent<game::Item>(ItemBase(0.2f, 7, ItemSize::Small));
    CollectCounter counter;
    object.GetTransform().SetPosition({0.0f, GetParam().height, 0.0f});
    test.StepFrames(3);
    EXPECT_EQ(counter.raises, GetParam().raises);
    EXPECT_EQ(counter.total, 7 * GetParam().raises);
}

// The names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores, and they must be unique.
INSTANTIATE_TEST_SUITE_P(Cases, ItemDepthTest,
                         ::testing::Values(DepthCase{"exactly_at_collect_depth", -1.0f, 1},
                                           DepthCase{"just_above_it", -0.999f, 0},
                                           DepthCase{"standing_on_the_floor", 0.0f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first frame runs at floor height, so the drop to -25 happens within one step. Collecting and
// switching off must take separate frames here; if the item were switched off first, its points
// could be lost.
TEST(ItemTest, FallingPastBothDepthsInOneFrameIsCollectedThenSwitchedOffTheNextFrame) {
    testing_support::TestWorld test;
    engine::GameObject& object = test.world.CreateObject("item");
    object.AddComponent<game::Item>(ItemBase(0.2f, 3, ItemSize::Medium));
    CollectCounter counter;
    test.StepFrames(1);
    object.GetTransform().SetPosition({0.0f, -25.0f, 0.0f});
    test.StepFrames(1);
    EXPECT_EQ(counter.raises, 1);
    EXPECT_TRUE(object.ActiveSelf());
    test.StepFrames(1);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_EQ(counter.raises, 1);
}

// The tallies are read through static calls, not from this world, and the totals below hold only
// if they start at zero, hence Initialize before any item is collected. The six items split into 2
// small, 1 medium, 1 large and 2 huge, the second huge one being the cast value 7.
TEST(ItemTest, CountsEachSizeForTheMakeoverRoomWithUnknownSizesAsHuge) {
    testing_support::TestWorld test;
    game::MakeoverData::Initialize();
    const ItemSize sizes[] = {ItemSize::Small, ItemSize::Medium, ItemSize::Large, ItemSize::Huge,
                              static_cast<ItemSize>(7), ItemSize::Small};
    for (ItemSize size : sizes) {
        engine::GameObject& object = test.world.CreateObject("item");
        object.AddComponent<game::Item>(ItemBase(0.2f, 1, size));
        object.GetTransform().SetPosition({0.0f, -2.0f, 0.0f});
    }
    test.StepFrames(1);
    EXPECT_EQ(game::MakeoverData::SmallCount(), 2);
    EXPECT_EQ(game::MakeoverData::MediumCount(), 1);
    EXPECT_EQ(game::MakeoverData::LargeCount(), 1);
    EXPECT_EQ(game::MakeoverData::HugeCount(), 2);
}

}  // namespace
