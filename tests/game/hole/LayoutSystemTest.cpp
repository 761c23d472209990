/*
 * Checks which layout is placed for a saved level, how its items are counted per size, and what
 * happens when the chosen template is empty. A test hands the component a list of templates, sets
 * the level in the save data, then raises the saves-loaded event. The level must be set before
 * that event, because the layout is chosen and built inside the call, with no frame stepped.
 */
#include <gtest/gtest.h>

#include "game/core/HoleBackendEvents.h"
#include "game/core/MakeoverData.h"
#include "game/core/SaveData.h"
#include "game/hole/Item.h"
#include "game/hole/LayoutSystem.h"
#include "support/TestWorld.h"

namespace {

using game::ItemBase;
using game::ItemSize;

// A layout template that builds one root named after its index, holding items of the given sizes.
engine::Template LayoutOf(int index, std::vector<ItemSize> sizes, bool lastInactive = false) {
    // Everything is captured by value because the template runs after LayoutOf has returned, when
    // its parameters no longer exist. An empty size list still yields a root, just without items.
    return [index, sizes, lastInactive](engine::World& world, engine::Transform* parent) -> engine::GameObject& {
        engine::GameObject& root = world.CreateObject("layout " + std::to_string(index), parent);
        for (size_t i = 0; i < sizes.size(); ++i) {
            engine::GameObject& item = world.CreateObject("item", &root.GetTransform());
            item.AddComponent<game::Item>(ItemBase(0.1f, 1, sizes[i]));
            if (lastInactive && i + 1 == sizes.size()) item.SetActive(false);
        }
        return root;
    };
}

// Pairs a saved level with the index of the template expected in a list of five.
struct LayoutCase {
    int level;
    int expectedLayout;
};

class LayoutChoiceTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutChoiceTest, PlacesTheLayoutOfTheAppliedLevel) {
    testing_support::TestWorld test;
    std::vector<engine::Template> layouts;
    // One item per layout, so finding exactly one item afterwards proves that no second layout was
    // placed beside the expected one.
    for (int index = 0; index < 5; ++index) layouts.push_back(LayoutOf(index, {ItemSize::Small}));
    test.world.CreateObject("layouts").AddComponent<game::LayoutSystem>(std::move(layouts));
    game::SaveData::SetLevel(GetParam().level);
    game::HoleBackendEvents::SavesLoadEvent();
    const std::string expected = "layout " + std::to_string(GetParam().expectedLayout);
    EXPECT_NE(test.world.FindObjectByName(expected), nullptr) << expected;
    EXPECT_EQ(test.world.FindObjectsOfType<game::Item>().size(), 1u);
}

// Levels past the last template wrap round to index 1, not 0: 5 gives 1, 8 gives 4 and 9 gives 1
// again. Index 0 is expected for level 0 alone.
INSTANTIATE_TEST_SUITE_P(Cases, LayoutChoiceTest,
                         ::testing::Values(LayoutCase{0, 0}, LayoutCase{1, 1}, LayoutCase{4, 4}, LayoutCase{5, 1},
                                           LayoutCase{8, 4}, LayoutCase{9, 1}));

// Counts LayoutLoad raises while it lives.
struct LayoutLoadCounter {
    // Subscribed for the counter's lifetime only, so it has to be created before the event that a
    // test wants counted.
    LayoutLoadCounter() { game::HoleBackendEvents::OnLayoutLoad.Subscribe(this, &LayoutLoadCounter::Count); }
    ~LayoutLoadCounter() { game::HoleBackendEvents::OnLayoutLoad.Unsubscribe(this, &LayoutLoadCounter::Count); }
    void Count() { ++raises; }
    int raises = 0;
};

// Of the seven items, two are small and one is medium. Huge comes to 3: two real ones plus the
// cast value 9. Large stays 0 because its only item is inactive.
TEST(LayoutSystemTest, CountsActiveItemsPerSizeForTheMakeoverRoomThenAnnouncesTheLayout) {
    testing_support::TestWorld test;
    const std::vector<ItemSize> sizes = {ItemSize::Small, ItemSize::Huge, ItemSize::Medium, ItemSize::Huge,
                                         ItemSize::Small, static_cast<ItemSize>(9), ItemSize::Large};
    // All five entries are the same template, so the counts do not depend on which index level 2
    // selects.
    test.world.CreateObject("layouts").AddComponent<game::LayoutSystem>(
        std::vector<engine::Template>(5, LayoutOf(2, sizes, true)));  // the last one, Large, is inactive
    LayoutLoadCounter announced;
    game::SaveData::SetLevel(2);
    game::HoleBackendEvents::SavesLoadEvent();
    EXPECT_EQ(game::MakeoverData::SmallMax(), 2);
    EXPECT_EQ(game::MakeoverData::MediumMax(), 1);
    EXPECT_EQ(game::MakeoverData::LargeMax(), 0);
    EXPECT_EQ(game::MakeoverData::HugeMax(), 3);
    EXPECT_EQ(announced.raises, 1);
}

// Level 1 selects the second entry, an empty template. The first entry is usable, so finding no
// item also shows that the component does not fall back to another layout.
TEST(LayoutSystemTest, AnAppliedLevelWithoutItemsIsAnErrorAndPlacesNothing) {
    testing_support::TestWorld test;
    test.world.CreateObject("layouts").AddComponent<game::LayoutSystem>(
        std::vector<engine::Template>{LayoutOf(0, {ItemSize::Small}), engine::Template()});
    LayoutLoadCounter announced;
    game::SaveData::SetLevel(1);
    game::HoleBackendEvents::SavesLoadEvent();
    EXPECT_TRUE(
        test.log.Contains(engine::LogLevel::Error,
                          "no usable items for applied level 1: the level is won at once, with nothing "
                          "to collect"));
    EXPECT_TRUE(test.world.FindObjectsOfType<game::Item>().empty());
    EXPECT_EQ(game::MakeoverData::SmallMax() + game::MakeoverData::HugeMax(), 0);
    EXPECT_EQ(announced.raises, 1);  // the level still starts
}

}  // namespace
