/*
 * Checks how level layouts are turned from JSON into placements, using both shipped layouts and
 * small hand-written texts. The fixture loads the item catalog first, because each load or parse
 * here is handed it to resolve kinds. Tests that check messages open a LogCapture before the load
 * and then compare the result with the captured lines. A bad entry costs itself, while a missing
 * file or a wrong top-level shape yields no layout at all.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/base/Log.h"
#include "game/content/ItemCatalog.h"
#include "game/content/LevelLayout.h"

namespace {

using game::ItemCatalog;
using game::ItemSize;
using game::LevelLayout;

class ShippedLayoutsTest : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running, so the tests can use the catalog
    // without checking it.
    void SetUp() override {
        auto loaded = ItemCatalog::LoadFile(ItemCatalog::DefaultPath());
        ASSERT_TRUE(loaded.has_value());
        catalog = std::move(*loaded);
    }
    std::set<ItemSize> SizesOf(const LevelLayout& layout) const {
        std::set<ItemSize> sizes;
        // Find is dereferenced without a check because the parser drops entries of unknown kind,
        // so a placement that got this far names a kind in this same catalog.
        for (const auto& placement : layout.placements) sizes.insert(catalog.Find(placement.kind)->settings.Size());
        return sizes;
    }
    ItemCatalog catalog;
};

TEST_F(ShippedLayoutsTest, EveryLayoutLoadsCleanlyAndUsesTheSizesItsRoomExpects) {
    // The sets are compared for equality, so a layout fails for lacking an expected size as well
    // as for holding an extra one. The loop bound below must match the number of rows.
    const std::set<ItemSize> expected[] = {
        {ItemSize::Small},
        {ItemSize::Small, ItemSize::Medium},
        {ItemSize::Small, ItemSize::Medium, ItemSize::Large},
        {ItemSize::Small, ItemSize::Medium, ItemSize::Large, ItemSize::Huge},
        {ItemSize::Small, ItemSize::Medium, ItemSize::Large, ItemSize::Huge},
    };
    for (int index = 0; index < 5; ++index) {
        engine::LogCapture log;
        const auto layout = LevelLayout::LoadFile(LevelLayout::DefaultPath(index), catalog);
        ASSERT_TRUE(layout.has_value()) << index;
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(log.Lines().empty()) << index << ": " << log.Lines().front().text;
        EXPECT_EQ(SizesOf(*layout), expected[index]) << index;
    }
}

TEST_F(ShippedLayoutsTest, FirstLevelStaysInsideTheTutorialBounds) {
    const auto layout = LevelLayout::LoadFile(LevelLayout::DefaultPath(0), catalog);
    ASSERT_TRUE(layout.has_value());
    // With one unit taken off for the hole's radius, the limits mean its centre can reach x from
    // -4.5 to 4.5 and y from -2.5 to 10.5. The y range is not symmetric, hence its two separate
    // checks.
    for (const auto& placement : layout->placements) {
        // The hole (radius 1) reaches one unit beyond the bounds its centre is held in.
        EXPECT_LE(std::abs(placement.position.x), 5.5f) << placement.kind;
        EXPECT_GE(placement.position.y, -3.5f) << placement.kind;
        EXPECT_LE(placement.position.y, 11.5f) << placement.kind;
    }
}

TEST_F(ShippedLayoutsTest, BadEntriesAreReportedAndSkipped) {
    engine::LogCapture log;
    // Four entries go in and one comes out: the first mug is sound, the dragon is no known kind,
    // the second mug has no position, and the vase's rotation is text. The vase shows that a bad
    // optional member drops its whole entry, unlike a bad group.
    const auto layout = LevelLayout::Parse(
        R"({"items":[{"kind":"mug","position":[1,2]},{"kind":"dragon","position":[0,0]},{"kind":"mug"},{"kind":"vase","position":[0,5],"rotation":"left"}]})",
        "layout_9.json", catalog);
    ASSERT_TRUE(layout.has_value());
    ASSERT_EQ(layout->placements.size(), 1u);
    EXPECT_EQ(layout->placements[0].position, glm::vec2(1, 2));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "layout_9.json: unknown item kind dragon; entry skipped"));
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "needs a kind and a position"));
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "rotation of vase must be a number"));
}

// The content tool names each item's furniture group for the content viewer; a group that is not a name costs
// only itself, and a file without groups loads as before.
TEST_F(ShippedLayoutsTest, GroupNamesAreReadTolerantly) {
    engine::LogCapture log;
    const auto layout = LevelLayout::Parse(
        R"({"items":[{"kind":"mug","position":[1,2],"group":"tea"},{"kind":"mug","position":[3,2],"group":7},
            {"kind":"vase","position":[0,5]}]})",
        "layout_9.json", catalog);
    ASSERT_TRUE(layout.has_value());
    ASSERT_EQ(layout->placements.size(), 3u);
    EXPECT_EQ(layout->placements[0].group, "tea");
    // The numeric group and the absent one both end up as an empty name; the warning is what tells
    // them apart. Entries are counted from 0, so the second mug is entry 1.
    EXPECT_EQ(layout->placements[1].group, "");
    EXPECT_EQ(layout->placements[2].group, "");
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Warning,
                                      "layout_9.json: entry 1: group of mug must be a name"));
    const auto kitchen = LevelLayout::LoadFile(LevelLayout::DefaultPath(1), catalog);
    ASSERT_TRUE(kitchen.has_value());
    for (const auto& placement : kitchen->placements) EXPECT_FALSE(placement.group.empty()) << placement.kind;
}

TEST_F(ShippedLayoutsTest, MissingOrBrokenFileYieldsNoLayout) {
    // One capture serves both failures, so the two calls use different file names to tie each
    // expected line to its call.
    engine::LogCapture log;
    EXPECT_FALSE(LevelLayout::LoadFile("/nonexistent/layout_7.json", catalog).has_value());
    EXPECT_FALSE(LevelLayout::Parse("[1,2,3]", "layout_8.json", catalog).has_value());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "level layout /nonexistent/layout_7.json does not exist"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "layout_8.json: expected an object with an items list"));
}

// A number too large for a double costs its entry alone, not the file; past MaxItems usable items the rest of
// the list is skipped with one line.
TEST_F(ShippedLayoutsTest, AnOverflowingNumberCostsOneEntryAndTheListIsBounded) {
    engine::LogCapture log;
    std::string items = R"({"kind":"mug","position":[1e999,2]})";
    // Entry 0 is unusable, since 1e999 exceeds the largest double, and does not count towards the
    // bound. Entries 1 to 1000 therefore fill the layout, and entries 1001 to 1005 are the five
    // skipped. The expected text spells out 1000 and 1001, so it must change along with MaxItems.
    for (size_t i = 0; i < LevelLayout::MaxItems + 5; ++i) items += R"(,{"kind":"mug","position":[1,2]})";
    const auto layout = LevelLayout::Parse("{\"items\":[" + items + "]}", "layout_9.json", catalog);
    ASSERT_TRUE(layout.has_value());
    EXPECT_EQ(layout->placements.size(), LevelLayout::MaxItems);
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "layout_9.json: entry 0: every item needs"));
    EXPECT_EQ(
        log.Count(engine::LogLevel::Error,
                  "layout_9.json: a layout holds at most 1000 items; the 5 entries from entry 1001 on are "
                  "skipped"),
        1);
}

}  // namespace
