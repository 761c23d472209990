/*
 * Checks how a room file with its hole, camera and list of targets is read. The JSON is put
 * together from small pieces: a valid room head, a valid target and one faulty part, so that each
 * case differs from a working file in one place. A bad target costs only itself, whereas a bad
 * room head gives no room. Item names are resolved against the shipped catalog.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "game/content/GameContent.h"
#include "game/content/RoomLayout.h"

namespace {

using game::RoomLayout;

// A member without outer braces, to be completed by File below.
constexpr const char* Room =
    R"("room": {"shell": [], "hole": {"position": [0, 0, -2], "scale": 1.5},
                "camera": {"position": [0, 20, -15], "lookAt": [0, 1, 1], "fieldOfView": 36}})";

// Takes zero or more targets already joined by commas; an empty argument gives a valid, empty
// targets list.
std::string File(const std::string& targets) {
    return std::string("{") + Room + R"(, "targets": [)" + targets + "]}";
}

// A usable target for level 0 and size Small. Its item has to exist in the shipped catalog.
constexpr const char* Rug =
    R"({"name": "Rug", "level": 0, "size": "Small", "kind": "multiple", "item": "cushion",
        "pieces": [{"parts": [{"shape": "box", "center": [0, 0, 0], "size": [1, 0.1, 1], "color": "#FF8A80"}]}]})";

TEST(RoomLayoutTest, TheShippedRoomLoadsCleanly) {
    engine::LogCapture log;
    const auto room = RoomLayout::LoadFile(RoomLayout::DefaultPath(), game::GameContent::Get().items);
    ASSERT_TRUE(room);
    // One target for each size a level uses: 1 + 2 + 3 + 4 + 4 = 14 for levels 0 to 4.
    EXPECT_EQ(room->targets.size(), 14u);
    EXPECT_TRUE(log.Lines().empty());
}

// The target is a std::string because one case builds it from the shared rug text; the reason is a
// substring of the logged error.
struct BadTarget {
    const char* name;
    std::string target;
    const char* reason;
};

class RoomLayoutBadTargetTest : public ::testing::TestWithParam<BadTarget> {};

TEST_P(RoomLayoutBadTargetTest, IsReportedAndSkippedWhileTheRestLoads) {
    engine::LogCapture log;
    // The good rug stands before the bad target, which must leave it untouched.
    const auto room = RoomLayout::Parse(File(std::string(Rug) + "," + GetParam().target), "room.json",
                                        game::GameContent::Get().items);
    ASSERT_TRUE(room);
    ASSERT_EQ(room->targets.size(), 1u);
    EXPECT_EQ(room->targets[0].name, "Rug");
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, GetParam().reason));
}

// The first case repeats the rug itself: the pair of level and size is already taken, so the
// earlier target stays and the later one is dropped. The lamps with an empty pieces list must
// still be reported for their level or item. The last case has a part of width 0, which is refused
// although its other two sides are 1.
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
    // Three depths of failure: no JSON, a room without a hole, and a room that is complete but has
    // a number out of range. In the third, the first "36" in the text is the fieldOfView, so
    // replacing those two characters makes it 400.
    for (const Case& c :
         {Case{"not json", "expected an object with a room and a targets list"},
          Case{R"({"room": {"shell": []}, "targets": []})", "room needs a hole"},
          Case{File("").replace(File("").find("36"), 2, "400"), "fieldOfView of 10 to 120"}}) {
        engine::LogCapture log;
        // A null result is expected here, not a room with gaps.
        EXPECT_FALSE(RoomLayout::Parse(c.text, "room.json", game::GameContent::Get().items)) << c.reason;
        EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, c.reason)) << c.reason;
    }
}

// Parts beyond MaxParts are skipped a whole target at a time, with one line; the first targets stay.
TEST(RoomLayoutTest, PartsBeyondTheBoundAreSkippedWithOneLine) {
    // One part here and 199 from the loop make 200 for each target.
    std::string parts = R"({"shape": "box", "center": [0, 0, 0], "size": [1, 0.1, 1], "color": "#FF8A80"})";
    for (int i = 1; i < 200; ++i)
        parts += R"(, {"shape": "box", "center": [0, 0, 0], "size": [1, 0.1, 1], "color": "#FF8A80"})";
    std::string targets;
    // Four targets of 200 parts: levels 0 and 1 use 400 of the 500, and the third would make 600,
    // so levels 2 and 3 are dropped. Each has its own level, as otherwise they would be refused as
    // second targets for the same level and size.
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
    // Both dropped targets share one line, so a huge file cannot flood the log with one message
    // per target.
    EXPECT_EQ(log.Count(engine::LogLevel::Error,
                        "room.json: a room holds at most 500 parts; the 2 pieces and targets beyond them are "
                        "skipped"),
              1);
}

}  // namespace
