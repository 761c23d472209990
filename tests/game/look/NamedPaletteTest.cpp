#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/base/AssetsFolder.h"
#include "engine/base/Log.h"
#include "game/content/LevelLayout.h"
#include "game/content/RoomStyle.h"
#include "game/look/NamedPalette.h"
#include "game/look/Palette.h"
#include "support/TempDataDirectory.h"

namespace {

using engine::LogLevel;
using game::NamedPalette;

// Plays a folder for one test and goes back to the built-in one after it.
class AssetsFolderInUse {
public:
    explicit AssetsFolderInUse(const std::filesystem::path& folder) { engine::AssetsFolder::Use(folder); }
    ~AssetsFolderInUse() { engine::AssetsFolder::Use(engine::AssetsFolder::BuiltIn()); }
};

// The shipped file holds every colour the content and the interface name, each as four channels.
TEST(NamedPaletteTest, TheShippedPaletteHoldsTheNamesTheGameUses) {
    engine::LogCapture log;
    const NamedPalette palette = NamedPalette::LoadFile(engine::AssetsFolder::BuiltIn() / "palette.json");
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_GE(palette.Colors().size(), 37u);
    for (const game::Palette::Named named :
         {game::Palette::Floor, game::Palette::Oak, game::Palette::OakSeam, game::Palette::Cream,
          game::Palette::Haze, game::Palette::Coral, game::Palette::Peach, game::Palette::Butter,
          game::Palette::Mint, game::Palette::Sky, game::Palette::Lilac, game::Palette::Pink,
          game::Palette::Ink, game::Palette::White})
        EXPECT_TRUE(palette.Find(named.name)) << named.name;
    EXPECT_EQ(*palette.Find("Oak"), glm::vec4(0.93f, 0.80f, 0.64f, 1.0f));
}

// Each colour that is not four numbers from 0 to 1 costs itself alone, with a line naming it.
TEST(NamedPaletteTest, ABadColourIsSkippedWithItsLineAndTheRestLoad) {
    engine::LogCapture log;
    const NamedPalette palette = NamedPalette::Parse(R"({"colors": {
        "Teal": [0.2, 0.6, 0.6, 1], "Three": [0.2, 0.6, 0.6], "Bright": [1.5, 0, 0, 1], "Word": "red",
        "Huge": [1e999, 0, 0, 1], "Last": [0, 0, 0, 0.5]}})",
                                                     "palette.json");
    EXPECT_EQ(palette.Colors().size(), 2u);
    EXPECT_EQ(*palette.Find("Teal"), glm::vec4(0.2f, 0.6f, 0.6f, 1.0f));
    EXPECT_EQ(*palette.Find("Last"), glm::vec4(0.0f, 0.0f, 0.0f, 0.5f));
    for (const char* bad : {"Three", "Bright", "Word", "Huge"}) {
        EXPECT_FALSE(palette.Find(bad)) << bad;
        EXPECT_TRUE(
            log.ContainsSubstring(LogLevel::Error, std::string("palette.json: colour ") + bad + " must be"))
            << bad;
    }
    for (const char* unusable : {"not json", R"({"colours": {}})", R"({"colors": []})"}) {
        const NamedPalette empty = NamedPalette::Parse(unusable, "palette.json");
        EXPECT_TRUE(empty.Colors().empty()) << unusable;
    }
    EXPECT_TRUE(
        log.ContainsSubstring(LogLevel::Error, "palette.json: expected an object with a colors object"));
}

// A colour added to the file of the folder in use is a name a layout's room can use at once, with no build;
// the built-in folder, which lacks it, refuses the same room with its line.
TEST(NamedPaletteTest, ANameAddedToTheFileIsUsableWithoutABuild) {
    const nlohmann::json room = nlohmann::json::parse(R"({"wallColor": "Teal", "rugs": [
        {"center": [0, 4], "size": [2, 2], "color": "Teal"}]})");
    {
        engine::LogCapture log;
        EXPECT_EQ(game::RoomStyle::Parse(room, "Den").wallColor, game::RoomStyle::Default().wallColor);
        EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, R"(names an unknown colour "Teal")"));
    }
    const testing_support::TempDataDirectory folder;
    folder.Write("palette.json", R"({"colors": {"Teal": [0.2, 0.6, 0.6, 1], "Oak": [0.93, 0.8, 0.64, 1],
        "OakSeam": [0.76, 0.6, 0.46, 1], "Haze": [0.8, 0.78, 0.96, 1], "Cream": [1, 0.96, 0.89, 1]}})");
    const AssetsFolderInUse use(folder.path);
    engine::LogCapture log;
    const game::RoomStyle teal = game::RoomStyle::Parse(room, "Den");
    EXPECT_EQ(teal.wallColor, glm::vec4(0.2f, 0.6f, 0.6f, 1.0f));
    ASSERT_EQ(teal.floorPattern.rugCount, 1);
    EXPECT_EQ(teal.floorPattern.rugs[0].color, glm::vec4(0.2f, 0.6f, 0.6f, 1.0f));
    EXPECT_TRUE(log.Lines().empty());
}

// The interface's own use of a name the file lacks shows the gap in magenta, with one line however often it
// is drawn; a folder without a palette file says so once and plays on.
TEST(NamedPaletteTest, AMissingFileOrNameIsDrawnMagentaWithOneLine) {
    const testing_support::TempDataDirectory folder;
    engine::LogCapture log;
    const AssetsFolderInUse use(folder.path);
    const glm::vec4 first = game::Palette::Coral;
    const glm::vec4 again = game::Palette::Coral;
    EXPECT_EQ(first, glm::vec4(1.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_EQ(again, first);
    EXPECT_EQ(log.Count(LogLevel::Error, (folder.path / "palette.json").string() +
                                             " has no colour Coral: it is drawn magenta"),
              1);
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "palette.json"));
}

}  // namespace
