/*
 * Checks how a level's room look, its floor, walls, rugs and wall decoration, is read from a JSON
 * object. Each case parses a small text under its own LogCapture and compares the style with
 * RoomStyle::Default or with palette colours. Two failure rules are kept apart: a bad member of
 * the room discards everything and returns the default, while a bad decoration entry is left out
 * alone. The name handed to Parse must show up in the error line.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "game/content/RoomStyle.h"
#include "game/look/NamedPalette.h"
#include "game/look/Palette.h"

namespace {

using game::RoomStyle;

TEST(RoomStyleTest, ReadsANamedRoomAndLeavesOutMembersAtTheDefault) {
    engine::LogCapture log;
    const RoomStyle room = RoomStyle::Parse(nlohmann::json::parse(R"({"floor": "tiles", "floorColor": "Cream",
        "cellSize": 1.5, "rugs": [{"center": [1, 8], "size": [4, 2], "color": "Pink"}]})"),
                                            "Den");
    EXPECT_EQ(room.floorPattern.kind, engine::PatternKind::Tiles);
    EXPECT_EQ(room.floorColor, glm::vec4(game::Palette::Cream));
    EXPECT_FLOAT_EQ(room.floorPattern.cellSize, 1.5f);
    ASSERT_EQ(room.floorPattern.rugCount, 1);
    // The file gives a rug's full size and the pattern stores half of it, so 4 by 2 becomes 2 by 1
    // around the centre.
    EXPECT_EQ(room.floorPattern.rugs[0].center, glm::vec2(1.0f, 8.0f));
    EXPECT_EQ(room.floorPattern.rugs[0].halfSize, glm::vec2(2.0f, 1.0f));
    EXPECT_EQ(room.floorPattern.rugs[0].color, glm::vec4(game::Palette::Pink));
    // The text names no wall colour, so the default one must remain, and the empty log shows that
    // leaving a member out is not an error.
    EXPECT_EQ(room.wallColor, RoomStyle::Default().wallColor);
    EXPECT_TRUE(log.Lines().empty());
}

// A room that cannot be read as written is not half applied: the default room stands, and the log says which
// layout and which name.
TEST(RoomStyleTest, AnUnknownNameOrABadMemberFallsBackToTheDefaultRoomAndSaysWhere) {
    struct Case {
        const char* room;
        const char* named;  // what the log line must quote
    };
    // Each row has one fault, often beside a sound member such as a valid floor or colour, which
    // must be discarded with it. The value 1e30 still fits in a float, so those rows call for a
    // range limit on rug size and centre rather than a mere overflow check. The last row is valid
    // JSON but not an object.
    const Case cases[] = {
        {R"({"floor": "parquet", "floorColor": "Cream"})", "\"parquet\""},
        {R"({"floor": "tiles", "wallColor": "Teal"})", "\"Teal\""},
        {R"({"floor": "tiles", "skirtingColor": 7})", "skirtingColor"},
        {R"({"rugs": [{"center": [0, 0], "size": [2, 2], "color": "Mauve"}]})", "\"Mauve\""},
        {R"({"rugs": [{"center": [0, 0], "size": [-2, 2], "color": "Pink"}]})", "rugs"},
        {R"({"cellSize": 0})", "cellSize"},
        {R"({"rugs": [{"center": [0, 0], "size": [1e30, 1e30], "color": "Pink"}]})", "rugs"},
        {R"({"rugs": [{"center": [1e30, 0], "size": [2, 2], "color": "Pink"}]})", "rugs"},
        {R"("tiles")", "Attic: room must be an object"},
    };
    const RoomStyle fallback = RoomStyle::Default();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        // A fresh capture for each case lets the count below mean one line for this room, not a
        // running total.
        engine::LogCapture log;
        const RoomStyle room = RoomStyle::Parse(nlohmann::json::parse(c.room), "Attic");
        EXPECT_EQ(room.floorPattern.kind, fallback.floorPattern.kind);
        EXPECT_EQ(room.floorColor, fallback.floorColor);
        EXPECT_EQ(room.wallColor, fallback.wallColor);
        // Expecting zero rugs also relies on the default room having none.
        EXPECT_EQ(room.floorPattern.rugCount, 0);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].text.find("Attic"), std::string::npos) << log.Lines()[0].text;
        EXPECT_NE(log.Lines()[0].text.find(c.named), std::string::npos) << log.Lines()[0].text;
    }
}

// The walls' decoration is read entry by entry: a bad one is reported and left out, the others and the rest of
// the room stand.
TEST(RoomStyleTest, ABadWallDecorationIsReportedAndLeftOutWhileTheRestHangs) {
    struct Case {
        const char* entry;
        const char* named;  // what the log line must quote
    };
    // Each object breaks one rule: an unknown kind, an unknown wall, an \"at\" of 1.5, a width of
    // 0, or a frame colour with no such name. The last entry is a string instead of an object.
    const Case cases[] = {
        {R"({"kind": "mirror", "wall": "far", "at": 0.5, "height": 1, "size": [1, 1], "frame": "White", "color": "Sky"})",
         "\"mirror\""},
        {R"({"kind": "window", "wall": "near", "at": 0.5, "height": 1, "size": [1, 1], "frame": "White", "color": "Sky"})",
         "\"near\""},
        {R"({"kind": "window", "wall": "far", "at": 1.5, "height": 1, "size": [1, 1], "frame": "White", "color": "Sky"})",
         "\"at\""},
        {R"({"kind": "window", "wall": "far", "at": 0.5, "height": 1, "size": [0, 1], "frame": "White", "color": "Sky"})",
         "size"},
        {R"({"kind": "window", "wall": "far", "at": 0.5, "height": 1, "size": [1, 1], "frame": "Teal", "color": "Sky"})",
         "colours"},
        {R"("window")", "object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        engine::LogCapture log;
        // The bad entry goes first and the sound picture second. The log must therefore name decor
        // 0, the position in the file, while the picture moves up to index 0 of the loaded list.
        const RoomStyle room = RoomStyle::Parse(
            nlohmann::json::parse(std::string(R"({"wallColor": "Rose", "decor": [)") + c.entry + R"(,
                {"kind": "picture", "wall": "left", "at": 0.3, "height": 1.8, "size": [1.2, 0.9], "frame": "White",
                 "color": "Coral"}]})"),
            "Attic");
        // The wall colour sits outside the decor list, so seeing Rose here proves that the room
        // did not fall back to the default.
        EXPECT_EQ(room.wallColor, game::NamedPalette::InUse().Require("Rose"));
        ASSERT_EQ(room.decor.size(), 1u);
        EXPECT_EQ(room.decor[0].kind, game::WallDecor::Kind::Picture);
        EXPECT_EQ(room.decor[0].wall, game::WallDecor::Wall::Left);
        EXPECT_EQ(room.decor[0].color, glm::vec4(game::Palette::Coral));
        EXPECT_EQ(room.decor[0].size, glm::vec2(1.2f, 0.9f));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].text.find("Attic: room decor 0"), std::string::npos) << log.Lines()[0].text;
        EXPECT_NE(log.Lines()[0].text.find(c.named), std::string::npos) << log.Lines()[0].text;
    }
}

}  // namespace
