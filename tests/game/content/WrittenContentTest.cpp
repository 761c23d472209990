/*
 * Reads each written file twice, once as plain JSON and once through the game's loader, and
 * compares the two. The plain copy supplies the member names and entry counts, while the loader
 * supplies what survived and what it logged. Layouts and rooms are found by file name under the
 * assets folder, so a new file with a matching name joins the test by itself. The member sets are
 * kept by hand and must follow the loaders when a member is added.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/base/AssetsFolder.h"
#include "engine/base/Log.h"
#include "game/content/ItemCatalog.h"
#include "game/content/LevelLayout.h"
#include "game/content/RoomLayout.h"

// Every file the content tool writes, read back by the game's loaders: each loads without a line, keeps every
// entry, and holds only members its loader reads. A member the tool misnames ("mass" for "itemMass") is
// ignored by the game without a word, so it fails here instead of playing at its default.
namespace {

using nlohmann::json;
using Members = std::set<std::string>;

const std::filesystem::path Assets = engine::AssetsFolder::BuiltIn();

// What each loader reads (LevelLayout, RoomStyle, WallDecor, ItemCatalog, RoomLayout).
const Members LayoutMembers{"name", "room", "tuning", "items"};
const Members TuningMembers{"seconds", "itemScale", "itemMass"};
const Members PlacementMembers{"kind", "position", "rotation", "group"};
// This is the \"room\" object inside a layout file; the \"room\" object inside a room file has its
// own, different set below.
const Members RoomStyleMembers{"floor",     "floorColor",    "lineColor", "cellSize",
                               "wallColor", "skirtingColor", "rugs",      "decor"};
const Members RugMembers{"center", "size", "color"};
const Members DecorMembers{"kind", "wall", "at", "height", "size", "frame", "color"};
const Members KindMembers{"id", "name", "size", "point", "mass", "centerOfMass", "parts"};
// Shared by the parts of item kinds and the parts of room pieces.
const Members PartMembers{"shape", "center", "size", "color", "rotation"};
const Members RoomMembers{"shell", "hole", "camera", "lightDirection"};
const Members TargetMembers{"name", "level", "size", "kind", "item", "position", "rotation", "finished", "broken",
                            "pieces"};
const Members PieceMembers{"position", "rotation", "parts"};

// The last argument turns exceptions off, so a missing or malformed file gives a discarded value
// instead of throwing. Such a value is not an object and fails ExpectOnlyMembers.
json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return json::parse(in, nullptr, false);
}

// Looks at one level only, so nested objects need their own call, and it does not notice missing
// members. The assertion leaves this helper but not the calling test.
void ExpectOnlyMembers(const json& object, const Members& known, const std::string& where) {
    ASSERT_TRUE(object.is_object()) << where;
    for (const auto& [member, value] : object.items())
        EXPECT_TRUE(known.count(member)) << where << ": the game does not read " << member;
}

std::vector<std::filesystem::path> Written(const std::string& prefix) {
    std::vector<std::filesystem::path> files;
    // Calling rfind with position 0 can match only at the start, so this is a prefix test. The
    // search covers subfolders, and the order of the results is unspecified.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Assets))
        if (entry.path().filename().string().rfind(prefix, 0) == 0 && entry.path().extension() == ".json")
            files.push_back(entry.path());
    return files;
}

class WrittenContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto loaded = game::ItemCatalog::LoadFile(game::ItemCatalog::DefaultPath());
        ASSERT_TRUE(loaded);
        catalog = std::move(*loaded);
    }
    game::ItemCatalog catalog;
};

TEST_F(WrittenContentTest, EveryLayoutLoadsWholeWithItsTuningAndOnlyMembersTheGameReads) {
    const auto layouts = Written("layout_");
    // A lower bound rather than an exact count: added layouts pass, but a search that finds
    // nothing cannot let the loop below succeed without checking a file.
    EXPECT_GE(layouts.size(), 69u);
    for (const auto& file : layouts) {
        SCOPED_TRACE(file.string());
        const json root = ReadJson(file);
        engine::LogCapture log;
        const auto layout = game::LevelLayout::LoadFile(file, catalog);
        ASSERT_TRUE(layout);
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
        ExpectOnlyMembers(root, LayoutMembers, "layout");
        ExpectOnlyMembers(root["tuning"], TuningMembers, "tuning");
        ExpectOnlyMembers(root["room"], RoomStyleMembers, "room");
        // Rugs and decor may be absent, in which case the empty array makes the loop do nothing
        // and the decor count 0.
        for (const json& rug : root["room"].value("rugs", json::array())) ExpectOnlyMembers(rug, RugMembers, "rug");
        for (const json& decor : root["room"].value("decor", json::array()))
            ExpectOnlyMembers(decor, DecorMembers, "decor");
        // The loader drops bad entries and carries on, so a successful load alone does not prove
        // that the file was kept whole; the counts do.
        EXPECT_EQ(layout->room.decor.size(), root["room"].value("decor", json::array()).size()) << "decor skipped";
        ASSERT_EQ(layout->placements.size(), root["items"].size()) << "entries skipped";
        for (const json& item : root["items"]) ExpectOnlyMembers(item, PlacementMembers, "item");
        // The time is optional in the loaded tuning, so its presence is asserted before it is
        // dereferenced. Comparing the values shows that each number reached its own field, which
        // the name check cannot.
        ASSERT_TRUE(layout->tuning.seconds);
        EXPECT_FLOAT_EQ(*layout->tuning.seconds, root["tuning"]["seconds"].get<float>());
        EXPECT_FLOAT_EQ(layout->tuning.itemScale, root["tuning"]["itemScale"].get<float>());
        EXPECT_FLOAT_EQ(layout->tuning.itemMass, root["tuning"]["itemMass"].get<float>());
    }
}

TEST_F(WrittenContentTest, ItemKindsAndRoomsLoadWholeWithOnlyMembersTheGameReads) {
    const json items = ReadJson(game::ItemCatalog::DefaultPath());
    // The catalog was loaded in SetUp with no capture open, so a skipped kind shows up here
    // through the count.
    EXPECT_EQ(catalog.Kinds().size(), items["items"].size()) << "kinds skipped";
    for (const json& kind : items["items"]) {
        ExpectOnlyMembers(kind, KindMembers, kind.value("id", "a kind"));
        for (const json& part : kind["parts"]) ExpectOnlyMembers(part, PartMembers, kind.value("id", "a kind"));
    }
    // The prefix has no underscore, so it takes in any JSON file whose name begins with \"room\".
    const auto rooms = Written("room");
    EXPECT_GE(rooms.size(), 17u);
    for (const auto& file : rooms) {
        SCOPED_TRACE(file.string());
        const json root = ReadJson(file);
        engine::LogCapture log;
        const auto room = game::RoomLayout::LoadFile(file, catalog);
        ASSERT_TRUE(room);
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
        ExpectOnlyMembers(root["room"], RoomMembers, "room");
        ASSERT_EQ(room->targets.size(), root["targets"].size()) << "targets skipped";
        for (const json& target : root["targets"]) {
            const std::string name = target.value("name", "a target");
            ExpectOnlyMembers(target, TargetMembers, name);
            // Gathers the pieces list and the finished and broken pieces into one list, so the
            // same checks run whichever form a target uses. The contains tests come first because
            // indexing a const object requires the key to exist.
            std::vector<json> pieces;
            if (target.contains("pieces")) pieces.assign(target["pieces"].begin(), target["pieces"].end());
            for (const char* key : {"finished", "broken"})
                if (target.contains(key)) pieces.push_back(target[key]);
            for (const json& piece : pieces) {
                ExpectOnlyMembers(piece, PieceMembers, name);
                for (const json& part : piece["parts"]) ExpectOnlyMembers(part, PartMembers, name);
            }
        }
    }
}

}  // namespace
