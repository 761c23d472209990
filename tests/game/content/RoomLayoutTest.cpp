/*
 * Checks how a makeover room is read from JSON and which box the camera frames for it. Most tests
 * assemble their text from the Room and Rug fragments through File, then spoil or extend one spot
 * and parse it under a LogCapture. A bad target is dropped while the others stay, but a fault in
 * the room itself yields no room. Kinds such as cushion, mug and chair are looked up in the
 * shipped catalog, so renaming them there affects these tests.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "game/content/GameContent.h"
#include "game/content/RoomLayout.h"
#include "game/makeover/RoomBox.h"

namespace {

using game::RoomLayout;

// This is a single member without enclosing braces, so it is not valid JSON until File wraps it.
// Tests edit it by searching for exact text, so its spacing and the one occurrence of 36 matter.
constexpr const char* Room =
    R"("room": {"shell": [], "hole": {"position": [0, 0, -2], "scale": 1.5},
                "camera": {"position": [0, 20, -15], "lookAt": [0, 1, 1], "fieldOfView": 36}})";

// An empty argument gives a well-formed file with no targets, which the tests below use as a base
// for edits.
std::string File(const std::string& targets) {
    return std::string("{") + Room + R"(, "targets": [)" + targets + "]}";
}

// A sound target that occupies level 0, size Small. Other targets meant to load beside it need a
// different level or size.
constexpr const char* Rug =
    R"({"name": "Rug", "level": 0, "size": "Small", "kind": "multiple", "item": "cushion",
        "pieces": [{"parts": [{"shape": "box", "center": [0, 0, 0], "size": [1, 0.1, 1], "color": "#FF8A80"}]}]})";

TEST(RoomLayoutTest, TheShippedRoomLoadsCleanly) {
    engine::LogCapture log;
    const auto room = RoomLayout::LoadFile(RoomLayout::DefaultPath(), game::GameContent::Get().items);
    ASSERT_TRUE(room);
    EXPECT_EQ(room->targets.size(), 14u);
    EXPECT_TRUE(log.Lines().empty());
}

// The name becomes part of the generated test name, so it must be unique and made of letters and
// digits. The reason is a piece of the expected error line.
struct BadTarget {
    const char* name;
    std::string target;
    const char* reason;
};

class RoomLayoutBadTargetTest : public ::testing::TestWithParam<BadTarget> {};

TEST_P(RoomLayoutBadTargetTest, IsReportedAndSkippedWhileTheRestLoads) {
    engine::LogCapture log;
    // The sound rug comes first, so it already holds its level and size when the bad target is
    // read. That makes the repeated rug the one refused, and the surviving target proves the
    // parser carried on.
    const auto room = RoomLayout::Parse(File(std::string(Rug) + "," + GetParam().target), "room.json",
                                        game::GameContent::Get().items);
    ASSERT_TRUE(room);
    ASSERT_EQ(room->targets.size(), 1u);
    EXPECT_EQ(room->targets[0].name, "Rug");
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, GetParam().reason));
}

// Apart from the repeated rug, the rows avoid level 0, so they cannot be refused as a second
// target for the rug's place instead of for the fault they carry.
INSTANTIATE_TEST_SUITE_P(
    Targets, RoomLayoutBadTargetTest,
    ::testing::Values(
        BadTarget{"SecondForTheSameLevelAndSize", std::string(Rug), "second target for level 0"},
        BadTarget{
            "LevelOutOfTheCycle",
            R"({"name": "Lamp", "level": 5, "size": "Small", "kind": "multiple", "item": "mug", "pieces": []})",
            "level must be a whole number from 0 to 4"},
        BadTarget{
            "UnknownItem",
            R"({"name": "Lamp", "level": 1, "size": "Small", "kind": "multiple", "item": "ghost", "pieces": []})",
            "item must name a kind"},
        BadTarget{"SingleWithoutItsBrokenPiece",
                  R"({"name": "Lamp", "level": 1, "size": "Medium", "kind": "single", "item": "chair",
                      "finished": {"parts": [{"shape": "box", "center": [0, 0, 0], "size": [1, 1, 1], "color": "#FFFFFF"}]}})",
                  "needs a finished and a broken piece"},
        BadTarget{"PartOfNoSize",
                  R"({"name": "Lamp", "level": 1, "size": "Small", "kind": "multiple", "item": "mug",
                      "pieces": [{"parts": [{"shape": "box", "center": [0, 0, 0], "size": [0, 1, 1], "color": "#FFFFFF"}]}]})",
                  "a size above 0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RoomLayoutTest, AFileThatCannotBeUsedYieldsNoRoomAndSaysWhy) {
    struct Case {
        std::string text;
        const char* reason;
    };
    // The last two rows edit the text of File(""). One turns the field of view from 36 into 400,
    // above the limit of 120; the other replaces zero characters, which inserts a member in front
    // of the shell. Calling File twice is fine because both calls build the same text, so the
    // found position holds.
    for (const Case& c :
         {Case{"not json", "expected an object with a room and a targets list"},
          Case{R"({"room": {"shell": []}, "targets": []})", "room needs a hole"},
          Case{File("").replace(File("").find("36"), 2, "400"), "fieldOfView of 10 to 120"},
          Case{File("").replace(File("").find(R"("shell")"), 0, R"("surroundings": {}, )"),
               "room surroundings must be a list"}}) {
        engine::LogCapture log;
        EXPECT_FALSE(RoomLayout::Parse(c.text, "room.json", game::GameContent::Get().items)) << c.reason;
        EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, c.reason)) << c.reason;
    }
}

// Parts beyond MaxParts are skipped a whole target at a time, with one line; the first targets stay.
TEST(RoomLayoutTest, PartsBeyondTheBoundAreSkippedWithOneLine) {
    std::string parts = R"({"shape": "box", "center": [0, 0, 0], "size": [1, 0.1, 1], "color": "#FF8A80"})";
    // With the part above, each target carries two fifths of MaxParts. Were the bound 1000, that
    // would be 400 each: two targets make 800 and fit, while a third would make 1200, so the third
    // and fourth are skipped.
    for (size_t i = 1; i < RoomLayout::MaxParts * 2 / 5; ++i)
        parts += R"(, {"shape": "box", "center": [0, 0, 0], "size": [1, 0.1, 1], "color": "#FF8A80"})";
    std::string targets;
    // Each target gets its own level, because a repeated level and size would be refused before
    // the part bound came into play.
    for (int level = 0; level < 4; ++level)
        targets += std::string(level ? "," : "") +
                   R"({"name": "Rug", "size": "Small", "kind": "multiple", )" +
                   R"("item": "cushion", "level": )" + std::to_string(level) + R"(, "pieces": [{"parts": [)" +
                   parts + "]}]}";
    engine::LogCapture log;
    const auto room = RoomLayout::Parse(File(targets), "room.json", game::GameContent::Get().items);
    ASSERT_TRUE(room);
    ASSERT_EQ(room->targets.size(), 2u);
    EXPECT_EQ(room->targets[1].level, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error,
                        "room.json: a room holds at most " + std::to_string(RoomLayout::MaxParts) +
                            " parts; the 2 pieces and targets beyond them are skipped"),
              1);
}

// The surroundings are drawn with the shell but never framed: however far they reach, the camera's box is the
// shell's, the hole's and the targets'.
TEST(RoomLayoutTest, SurroundingsLoadBesideTheShellAndStayOutOfTheFramedBox) {
    const std::string shell = R"("shell": [{"parts": [{"shape": "box", "center": [0, 0, 0], "size": [4, 0.2, 4], "color": "#FF8A80"}]}])";
    // This wall spans y from 0 to 60 and stands 20 units behind the origin, so counting it would
    // visibly stretch the box. The shell's slab tops out at y 0.1.
    const std::string around =
        R"("surroundings": [{"position": [0, 0, -20], "parts": [{"shape": "box", "center": [0, 30, 0], "size": [90, 60, 1], "color": "#88BFFF"}]}], )";
    std::string plain = File("");
    // The 11 characters replaced are exactly the empty shell member, brackets included.
    plain.replace(plain.find(R"("shell": [])"), 11, shell);
    std::string surrounded = plain;
    surrounded.replace(surrounded.find(R"("shell")"), 0, around);
    engine::LogCapture log;
    const auto without = RoomLayout::Parse(plain, "room.json", game::GameContent::Get().items);
    const auto with = RoomLayout::Parse(surrounded, "room.json", game::GameContent::Get().items);
    ASSERT_TRUE(without && with);
    EXPECT_TRUE(log.Lines().empty());
    ASSERT_EQ(with->surroundings.size(), 1u);
    EXPECT_EQ(with->surroundings[0].position, glm::vec3(0.0f, 0.0f, -20.0f));
    EXPECT_EQ(with->shell.size(), 1u);
    const game::RoomBox framed = game::RoomBox::Of(*with), bare = game::RoomBox::Of(*without);
    // Exact comparison works because both boxes come from the same numbers; the surroundings are
    // the one difference between the two texts.
    EXPECT_EQ(framed.min, bare.min);
    EXPECT_EQ(framed.max, bare.max);
    EXPECT_LT(framed.max.y, 1.0f) << "the tall wall around the room stretched the framed box";
}

}  // namespace
