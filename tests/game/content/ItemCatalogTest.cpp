/*
 * Checks the item catalog from both sides: the shipped file must load without a log line and hold
 * plausible values, and damaged texts must be reported with their reason. The shipped kinds are
 * read through LoadFile and compared by size class, while the damaged ones go through Parse as a
 * table of cases. A last test reads one small kind and checks the values derived from its JSON.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/base/Log.h"
#include "game/content/ItemCatalog.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using game::ItemCatalog;

TEST(ItemCatalogTest, ShippedItemsLoadWithEverySizeClassAndSoundValues) {
    LogCapture log;
    const auto catalog = ItemCatalog::LoadFile(ItemCatalog::DefaultPath());
    ASSERT_TRUE(catalog.has_value());
    // The message after << is built only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    EXPECT_GE(catalog->Kinds().size(), 12u);
    std::set<game::ItemSize> sizes;
    for (const auto& kind : catalog->Kinds()) {
        sizes.insert(kind.settings.Size());
        // Highest point of the item: a part centred at y 0.2 with height 0.4 reaches 0.2 + 0.4 *
        // 0.5 = 0.4. The centre of mass must lie between 0 and this value.
        float top = 0.0f;
        for (const auto& part : kind.parts) top = std::max(top, part.center.y + part.size.y * 0.5f);
        EXPECT_GT(kind.settings.CenterOfMass(), 0.0f) << kind.id;
        EXPECT_LT(kind.settings.CenterOfMass(), top) << kind.id << ": centre of mass above the item";
    }
    EXPECT_EQ(sizes.size(), 4u);
}

TEST(ItemCatalogTest, LargerSizeClassesNeedLargerOpenings) {
    const auto catalog = ItemCatalog::LoadFile(ItemCatalog::DefaultPath());
    ASSERT_TRUE(catalog.has_value());
    // Indexed by the numeric value of ItemSize, which must stay within 0 to 3 in rising order. The
    // starting values lose to the first kind of each class.
    float largestOfClass[4] = {0, 0, 0, 0};
    float smallestOfClass[4] = {1e9f, 1e9f, 1e9f, 1e9f};
    for (const auto& kind : catalog->Kinds()) {
        const int size = static_cast<int>(kind.settings.Size());
        largestOfClass[size] = std::max(largestOfClass[size], kind.FootprintRadius());
        smallestOfClass[size] = std::min(smallestOfClass[size], kind.FootprintRadius());
    }
    // Neighbouring classes may overlap a little: if the widest kind of one class has radius 1.0,
    // the narrowest of the next needs more than 0.9.
    for (int size = 1; size < 4; ++size) EXPECT_GT(smallestOfClass[size], largestOfClass[size - 1] * 0.9f) << size;
}

// The reason is a substring of the expected error, and loads tells whether a catalog still results
// despite that error.
struct BadCatalogCase {
    const char* name;
    const char* text;
    bool loads;
    const char* reason;
};

class BadCatalogTest : public ::testing::TestWithParam<BadCatalogCase> {};

TEST_P(BadCatalogTest, IsReportedWithTheReason) {
    LogCapture log;
    const auto catalog = ItemCatalog::Parse(GetParam().text, "items.json");
    EXPECT_EQ(catalog.has_value(), GetParam().loads);
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, GetParam().reason));
}

// A complete, valid kind, used as a list entry. Its numbers are what the last test calculates
// with.
constexpr const char* GoodKind =
    R"({"id":"cup","size":"Small","point":1,"mass":1,"centerOfMass":0.2,"parts":[{"shape":"box","center":[0,0.2,0],"size":[0.4,0.4,0.4],"color":"#FFAA00"}]})";

// Where the bad kind is the only one, no catalog results. In the colour case a good cup follows
// the bad kind, so the error is logged and the catalog still loads.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadCatalogTest,
    ::testing::Values(BadCatalogCase{"not_json", "{items:", false, "expected an object with an items list"},
                      BadCatalogCase{"no_items", R"({"things":[]})", false, "expected an object with an items list"},
                      BadCatalogCase{"unknown_size", R"({"items":[{"id":"x","size":"Tiny"}]})", false,
                                     "x: size must be Small, Medium, Large or Huge"},
                      BadCatalogCase{"bad_colour_skips_only_that_kind",
                                     R"({"items":[{"id":"y","size":"Small","point":1,"mass":1,"centerOfMass":0.1,"parts":[{"shape":"box","center":[0,0,0],"size":[1,1,1],"color":"red"}]},)"
                                     R"({"id":"cup","size":"Small","point":1,"mass":1,"centerOfMass":0.2,"parts":[{"shape":"box","center":[0,0.2,0],"size":[0.4,0.4,0.4],"color":"#FFAA00"}]}]})",
                                     true, "y: every part needs"},
                      BadCatalogCase{"negative_points",
                                     R"({"items":[{"id":"z","size":"Small","point":-3}]})", false,
                                     "z: point must be a positive integer"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ItemCatalogTest, ParsesColourAndFindsKindById) {
    const std::string text = std::string(R"({"items":[)") + GoodKind + "]}";
    const auto catalog = ItemCatalog::Parse(text, "items.json");
    ASSERT_TRUE(catalog.has_value());
    const game::ItemKind* cup = catalog->Find("cup");
    ASSERT_NE(cup, nullptr);
    EXPECT_FLOAT_EQ(cup->parts[0].color.r, 1.0f);
    // AA in #FFAA00 is 170, so green is 170 / 255, about 0.667, with no further colour conversion.
    EXPECT_NEAR(cup->parts[0].color.g, 170.0f / 255.0f, 1e-6f);
    // Half the width of 0.4, not half the diagonal, which would be about 0.28.
    EXPECT_FLOAT_EQ(cup->FootprintRadius(), 0.2f);
    EXPECT_EQ(catalog->Find("sofa"), nullptr);
}

}  // namespace
