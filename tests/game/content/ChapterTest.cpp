/*
 * Checks how a level number becomes a room with items: first the plan that maps levels to
 * chapters, then the shipped content behind it, the loading of a chapter list, the variation of
 * repeated layouts and the save file. The plan tests need only a list of usable flags, while the
 * content tests read the one shared GameContent and the asset files themselves. The list tests
 * build damaged chapters in a temporary directory, load them against the shared item catalog, and
 * judge the outcome by the usable flags and the captured log. Those flags are also what
 * ChapterPlan takes, so one list test feeds them on to it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sys/stat.h>

#include "engine/base/AssetsFolder.h"
#include "engine/base/Log.h"
#include "game/content/Chapter.h"
#include "game/content/ChapterPlan.h"
#include "game/content/GameContent.h"
#include "game/content/LayoutVariation.h"
#include "game/core/MyStaticMethods.h"
#include "game/core/SaveData.h"
#include "support/TempDataDirectory.h"

namespace {

using game::ChapterPlan;

// Level 0 and the next four belong to chapter 0, and from there four levels make a chapter, so
// chapter = (level - 1) / 4. With ten authored chapters, level 45 gives 44 / 4 = chapter 11, one
// past the last: it plays source 1 again in round 1. Level 85 gives chapter 21, which is source 1
// in round 2.
TEST(ChapterPlanTest, LevelsOpenTheAuthoredChaptersInOrderThenRepeatThemFromTheFirst) {
    const std::vector<bool> ten(10, true);
    struct Case {
        int level;
        int chapter, source, round, tuningSource;
    };
    // The edges of each block are listed (5 and 8, 9 and 12, 44 and 45), where an off-by-one would
    // show. From the first repeat on, tuningSource stays at 10, the last chapter, while source
    // starts over. A negative level counts as the very start.
    const Case cases[] = {{0, 0, 0, 0, 0},   {4, 0, 0, 0, 0},    {5, 1, 1, 0, 1},    {8, 1, 1, 0, 1},
                          {9, 2, 2, 0, 2},   {12, 2, 2, 0, 2},   {13, 3, 3, 0, 3},   {44, 10, 10, 0, 10},
                          {45, 11, 1, 1, 10}, {85, 21, 1, 2, 10}, {-5, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        const game::ChapterChoice choice = ChapterPlan::For(c.level, ten);
        EXPECT_EQ(choice.chapter, c.chapter) << "level " << c.level;
        EXPECT_EQ(choice.source, c.source) << "level " << c.level;
        EXPECT_EQ(choice.round, c.round) << "level " << c.level;
        EXPECT_EQ(choice.tuningSource, c.tuningSource) << "level " << c.level;
    }
    // The largest int must not overflow on its way through the plan. Source has to stay within 1
    // to 10: a repeat never falls back to chapter 0 while authored chapters are usable.
    const game::ChapterChoice last = ChapterPlan::For(INT_MAX, ten);
    EXPECT_EQ(last.chapter, game::MyStaticMethods::GetChapter(INT_MAX));
    EXPECT_GE(last.source, 1);
    EXPECT_LE(last.source, 10);
}

// The flag at index i stands for source i + 1, since source 0 is the content outside the list.
// Level 9 asks for chapter 2, so with {true, false, true} it reads index 1, finds it unusable and
// moves on to source 3.
TEST(ChapterPlanTest, AnUnusableChapterHandsItsLevelsToTheNextUsableOneOrToTheFirstChapter) {
    struct Case {
        std::vector<bool> usable;
        int level;
        int source;
    };
    const Case cases[] = {
        {{true, false, true}, 9, 3},    // chapter 2 skipped: the next one plays
        {{true, true, false}, 13, 1},   // the last skipped: wraps to chapter 1
        {{false, false, false}, 9, 0},  // nothing usable: chapter 0's content
        {{}, 9, 0},                     // no chapters at all
    };
    for (const Case& c : cases) EXPECT_EQ(ChapterPlan::For(c.level, c.usable).source, c.source) << c.level;
}

// Collects the distinct sizes among a layout's items, so that a size used by many items is checked
// once. Every placement's kind must be in the shared catalog, because the result of Find is used
// without a check.
std::set<game::ItemSize> SizesUsed(const game::LevelLayout& layout) {
    std::set<game::ItemSize> used;
    for (const auto& placement : layout.placements)
        used.insert(game::GameContent::Get().items.Find(placement.kind)->settings.Size());
    return used;
}

// Targets live in the room and are shared by its levels, each naming the level and size it serves.
// A size that a layout uses without a target, or with two, fails here; a target for a size the
// layout doesn't use goes unnoticed.
TEST(ChapterContentTest, EveryShippedChapterLoadsWithOneTargetForEachSizeItsLayoutsUse) {
    const auto& content = game::GameContent::Get();
    ASSERT_GE(content.chapters.size(), 16u);
    std::set<std::string> names;
    // Assertions on the room and the layouts stop the test before either is dereferenced, while
    // the expectations let the remaining chapters be checked too.
    for (const game::Chapter& chapter : content.chapters) {
        SCOPED_TRACE(chapter.name);
        EXPECT_TRUE(chapter.Usable()) << chapter.problem;
        EXPECT_TRUE(names.insert(chapter.name).second) << "two chapters share a room";
        ASSERT_TRUE(chapter.room);
        for (int level = 1; level <= game::MyDataValues::MaxLevel; ++level) {
            const auto& layout = chapter.layouts[static_cast<size_t>(level)];
            ASSERT_TRUE(layout);
            EXPECT_TRUE(layout->tuning.seconds);
            for (game::ItemSize size : SizesUsed(*layout)) {
                // Counts matches instead of stopping at the first one, so a doubled target is
                // caught as well as a missing one.
                int targets = 0;
                for (const game::RoomTarget& target : chapter.room->targets)
                    targets += target.level == level && target.size == size;
                EXPECT_EQ(targets, 1) << "level " << level << " size " << static_cast<int>(size);
            }
        }
    }
}

// Every level is a full room with the hole starting among things: 60 to 150 items (the guided first level is
// smaller), a clear ring where the hole starts, and items on every side of it, below it too.
TEST(ChapterContentTest, EveryShippedLevelIsAFullRoomWithThingsRoundTheHolesStart) {
    const auto& content = game::GameContent::Get();
    std::vector<std::pair<std::string, const game::LevelLayout*>> levels;
    // Starts at 1 to leave out the guided first level, whose layout is smaller. The list holds
    // pointers into the shared content, so no layout is copied.
    for (size_t i = 1; i < content.layouts.size(); ++i) levels.emplace_back("home " + std::to_string(i), &*content.layouts[i]);
    for (const game::Chapter& chapter : content.chapters)
        for (int level = 1; level <= game::MyDataValues::MaxLevel; ++level)
            levels.emplace_back(chapter.name + " " + std::to_string(level),
                                &*chapter.layouts[static_cast<size_t>(level)]);
    // Four home layouts and 16 chapters of four levels make 4 + 64 = 68. The bound keeps the loop
    // below from passing on a nearly empty list.
    ASSERT_GE(levels.size(), 68u);
    for (const auto& [name, layout] : levels) {
        SCOPED_TRACE(name);
        EXPECT_GE(layout->placements.size(), 60u);
        EXPECT_LE(layout->placements.size(), 150u);
        // The sides overlap on purpose: an item at (-2, -2) lies about 2.8 from the start and
        // counts as near, below and left at once.
        int near = 0, below = 0, left = 0, right = 0;
        float closest = 1e9f;
        for (const game::ItemPlacement& placement : layout->placements) {
            // Positions are measured from the origin, where the hole starts, so the length of a
            // position is its distance from the hole. The closest item is taken before the cut at
            // 6, and only items within that distance count for the sides.
            const float distance = glm::length(placement.position);
            closest = std::min(closest, distance);
            if (distance > 6.0f) continue;
            ++near;
            below += placement.position.y < -1.0f;
            left += placement.position.x < -1.5f;
            right += placement.position.x > 1.5f;
        }
        EXPECT_GT(closest, 1.5f);
        EXPECT_GE(near, 8);
        EXPECT_GE(below, 2);
        EXPECT_GE(left, 2);
        EXPECT_GE(right, 2);
    }
}

// The content tool and the game speak one vocabulary: every shipped layout's tuning holds exactly the members
// the game reads. A member under another name is ignored by the loader without a word, its default used.
TEST(ChapterContentTest, EveryShippedLayoutsTuningHoldsTheMembersTheGameReads) {
    // Compared as whole sets further down, so both a missing member and an extra or misspelled one
    // fail.
    const std::set<std::string> read{"seconds", "itemScale", "itemMass"};
    std::vector<std::filesystem::path> files;
    for (int index = 0; index < game::GameContent::LayoutCount; ++index) files.push_back(game::LevelLayout::DefaultPath(index));
    // Walks the folders on disk and not the chapter list, so a chapter folder that no list entry
    // names is held to the same rule.
    for (const auto& folder : std::filesystem::directory_iterator(engine::AssetsFolder::BuiltIn() / "chapters"))
        for (int level = 1; level <= game::MyDataValues::MaxLevel; ++level)
            files.push_back(folder.path() / ("layout_" + std::to_string(level) + ".json"));
    ASSERT_GE(files.size(), 69u);
    for (const auto& file : files) {
        std::ifstream in(file);
        // With exceptions turned off, a missing or malformed file parses to a discarded value.
        // That is no object, so the assertion below fails with the file's name instead of the test
        // ending in an exception.
        const nlohmann::json layout = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(layout.is_object() && layout.contains("tuning")) << file;
        std::set<std::string> members;
        for (const auto& [name, value] : layout["tuning"].items()) members.insert(name);
        EXPECT_EQ(members, read) << file;
    }
}

// A repeat keeps its own countdown and item scale (the last chapter's scale on another chapter's largest piece
// was a wall), with items as heavy as the last chapter's.
TEST(ChapterContentTest, RepeatsAreMirroredCopiesWithTheirOwnDifficultyAndTheLastChaptersMass) {
    const auto& content = game::GameContent::Get();
    const int authored = static_cast<int>(content.chapters.size());
    // The first repeat comes after level 0, chapter 0's four levels and all authored chapters:
    // with 16 of them, 16 * 4 + 1 + 4 = 69. It repeats level 5, the first level of chapter 1, and
    // four levels before it lies 65, the first level of the last chapter, so all three hold the
    // same place in their chapters.
    const int firstRepeat = authored * game::MyDataValues::MaxLevel + 1 + game::MyDataValues::MaxLevel;
    const auto original = content.LayoutFor(5);
    const auto repeat = content.LayoutFor(firstRepeat);
    const auto last = content.LayoutFor(firstRepeat - game::MyDataValues::MaxLevel);
    ASSERT_TRUE(original && repeat && last);
    ASSERT_EQ(repeat->placements.size(), original->placements.size());
    // Only x changes its sign. Rotations are left out of the comparison, because a repeat also
    // turns some of its items about.
    for (size_t i = 0; i < original->placements.size(); ++i) {
        EXPECT_FLOAT_EQ(repeat->placements[i].position.x, -original->placements[i].position.x);
        EXPECT_FLOAT_EQ(repeat->placements[i].position.y, original->placements[i].position.y);
    }
    EXPECT_EQ(repeat->tuning.seconds, original->tuning.seconds);
    EXPECT_EQ(repeat->tuning.itemScale, original->tuning.itemScale);
    // The heavier of the two masses wins, so a repeat is never lighter than its original. The next
    // check makes sure that the last chapter really is the heavier one; otherwise this line would
    // also hold for a repeat that just kept its own mass.
    EXPECT_EQ(repeat->tuning.itemMass, std::max(original->tuning.itemMass, last->tuning.itemMass));
    EXPECT_GT(last->tuning.itemMass, original->tuning.itemMass) << "the shipped chapters grow heavier";
    EXPECT_EQ(content.RoomFor(firstRepeat), content.RoomFor(5));
    EXPECT_EQ(content.ChapterNameFor(firstRepeat), content.ChapterNameFor(5));
}

// Chapters in a folder of their own: one copied from the shipped kitchen, one missing a layout, one whose
// room is not JSON.
class ChapterListTest : public ::testing::Test {
protected:
    // All three folders begin as full copies of a working chapter and are damaged afterwards, so
    // each has exactly one thing wrong. The fourth list entry points above the list's own folder.
    void SetUp() override {
        const std::filesystem::path shipped = engine::AssetsFolder::BuiltIn() / "chapters" / "kitchen";
        for (const char* folder : {"good", "missing", "broken"}) {
            std::filesystem::create_directories(data.File(folder));
            for (const auto& file : std::filesystem::directory_iterator(shipped))
                std::filesystem::copy_file(file.path(), data.File(folder) / file.path().filename());
        }
        std::filesystem::remove(data.File("missing") / "layout_3.json");
        data.Write("broken/room.json", "{ not json");
        data.Write("chapters.json", R"({"chapters": [{"name": "Good", "folder": "good"},
            {"name": "Missing", "folder": "missing"}, {"name": "Broken", "folder": "broken"},
            {"name": "Outside", "folder": "../good"}]})");
    }

    // GoogleTest builds a new fixture for each test, so every test starts with undamaged folders
    // of its own.
    testing_support::TempDataDirectory data;
};

TEST_F(ChapterListTest, AChapterWithAMissingOrUnusableFileIsReportedOnceWithTheFileAndSkipped) {
    // Has to exist before the list is loaded to catch the lines written while loading.
    engine::LogCapture log;
    const auto chapters = game::ChapterList::LoadFile(data.File("chapters.json"), game::GameContent::Get().items);
    ASSERT_EQ(chapters.size(), 4u);
    EXPECT_TRUE(chapters[0].Usable()) << chapters[0].problem;
    EXPECT_NE(chapters[1].problem.find("layout_3.json"), std::string::npos) << chapters[1].problem;
    EXPECT_NE(chapters[2].problem.find("room.json"), std::string::npos) << chapters[2].problem;
    EXPECT_FALSE(chapters[3].Usable());
    // An exact count over all lines: a chapter reported twice fails as much as one skipped in
    // silence.
    int skipped = 0;
    for (const auto& line : log.Lines()) skipped += line.text.find("is skipped") != std::string::npos;
    EXPECT_EQ(skipped, 3);
    // Only the first flag is true here, so level 9 passes over chapters 2, 3 and 4 and wraps round
    // to source 1.
    std::vector<bool> usable;
    for (const auto& chapter : chapters) usable.push_back(chapter.Usable());
    EXPECT_EQ(ChapterPlan::For(9, usable).source, 1);  // chapter 2's levels go on in the next usable one
}

// chapters.json follows the rules of every content file, and a chapter's files must stay inside the list's
// folder: each case is one list (or one planted file) and which of its chapters can be played.
TEST_F(ChapterListTest, TheListIsReadByTheContentRulesAndABadEntryCostsOnlyItsChapter) {
    const std::filesystem::path outside = data.File("outside");
    std::filesystem::create_directories(outside);
    std::filesystem::copy(data.File("good"), outside, std::filesystem::copy_options::recursive);
    std::filesystem::create_directory_symlink(outside, data.File("linked"));
    std::filesystem::create_directories(data.File("linked-layout"));
    for (const char* folder : {"fifo-layout", "no-items"}) std::filesystem::create_directories(data.File(folder));
    for (const auto& file : std::filesystem::directory_iterator(data.File("good")))
        for (const char* folder : {"linked-layout", "fifo-layout", "no-items"})
            std::filesystem::copy_file(file.path(), data.File(folder) / file.path().filename());
    nlohmann::json emptied = nlohmann::json::parse(data.Read("no-items/layout_3.json"));
    emptied["items"] = nlohmann::json::array();
    data.Write("no-items/layout_3.json", emptied.dump());
    std::filesystem::remove(data.File("linked-layout/layout_2.json"));
    // The regular file has to go first, since neither a symlink nor a FIFO can be created under a
    // name that is taken.
    std::filesystem::create_symlink(outside / "layout_2.json", data.File("linked-layout/layout_2.json"));
    std::filesystem::remove(data.File("fifo-layout/layout_4.json"));
    // Opening a FIFO for reading waits until a writer comes along, so a loader that didn't look at
    // the file's type first would hang here instead of failing.
    ASSERT_EQ(::mkfifo(data.File("fifo-layout/layout_4.json").c_str(), 0644), 0);
    // Moved out of the list's folder, the outside copy is what a link out of it reaches.
    const std::filesystem::path list = data.File("list");
    std::filesystem::create_directories(list);
    for (const char* folder : {"good", "linked-layout", "fifo-layout", "no-items"})
        std::filesystem::rename(data.File(folder), list / folder);
    // Renaming a symlink moves the link and not what it points to, so it still leads to the
    // outside folder, now from within the list's folder.
    std::filesystem::rename(data.File("linked"), list / "linked");

    const auto entry = [](const std::string& name, const std::string& folder) {
        return R"({"name": ")" + name + R"(", "folder": ")" + folder + R"("})";
    };
    // All 150 entries name the same folder, which is allowed: a repeated chapter is no error, so
    // only the limit on their number decides.
    std::string many = R"({"chapters": [)";
    for (int k = 0; k < 150; ++k) many += (k ? "," : "") + entry("Good", "good");
    many += "]}";
    struct Case {
        const char* name;
        std::string text;
        std::vector<bool> usable;
        std::string logged;  // part of an error or warning line
    };
    // The flags cover the whole result, so an empty list means that the file was refused outright.
    // The first text is valid JSON followed by 5242880 spaces, leaving size as the only reason to
    // refuse it. The number 1e999 is harmless in a member that isn't used but costs the chapter
    // whose name it is. Byte C3 opens a two-byte UTF-8 sequence that the letter e cannot complete;
    // it is joined as a separate character because a hex escape would swallow that e as another
    // digit.
    const Case cases[] = {
        {"too large", R"({"chapters": [)" + entry("Good", "good") + "]}" + std::string(5 << 20, ' '), {},
         "larger than 4194304 bytes"},
        {"a number beyond a double",
         R"({"chapters": [{"name": "Far", "folder": "good", "extra": [1e999]}, {"name": 1e999, "folder": "good"}, )" +
             entry("Good", "good") + "]}",
         {true, false, true}, "beyond the range of a double"},
        {"a name not UTF-8", R"({"chapters": [)" + entry(std::string("Kitch") + '\xC3' + "en", "good") + "," + entry("Good", "good") + "]}",
         {false, true}, "not UTF-8"},
        {"a folder linked out", R"({"chapters": [)" + entry("Linked", "linked") + "," + entry("Good", "good") + "]}",
         {false, true}, (list / "linked").string() + ": it resolves to " + outside.string()},
        {"a layout linked out", R"({"chapters": [)" + entry("Layout", "linked-layout") + "]}", {false},
         (list / "linked-layout" / "layout_2.json").string() + ": it resolves to "},
        {"a layout that is a FIFO", R"({"chapters": [)" + entry("Fifo", "fifo-layout") + "]}", {false},
         "layout_4.json: it is a FIFO, not a regular file"},
        {"a layout without items", R"({"chapters": [)" + entry("Empty", "no-items") + "," + entry("Good", "good") + "]}",
         {false, true}, "no-items/layout_3.json: the layout has no items"},
        {"more than the most", many, std::vector<bool>(game::ChapterList::MaxChapters, true),
         "150 chapters listed; the first 100 are played and the rest skipped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the list is loaded; opening it also wipes the previous case's text.
        std::ofstream(list / "chapters.json") << c.text;
        // A new capture for each case, so that a line logged by an earlier case cannot satisfy
        // this one.
        engine::LogCapture log;
        const auto chapters = game::ChapterList::LoadFile(list / "chapters.json", game::GameContent::Get().items);
        std::vector<bool> usable;
        for (const auto& chapter : chapters) usable.push_back(chapter.Usable());
        EXPECT_EQ(usable, c.usable);
        bool found = false;
        for (const auto& line : log.Lines()) found = found || line.text.find(c.logged) != std::string::npos;
        EXPECT_TRUE(found) << c.logged;
    }
}

// Rounds after the first pass: every other one mirrored (items, their turns, rugs), every one with a seeded
// half of its items turned about, the half changing from round to round.
TEST(LayoutVariationTest, OddRoundsAreMirroredAndEveryRoundTurnsAboutAHalf) {
    // All x values lie between 0.5 and 6.5, never at 0, so mirroring shows on every item.
    // Rotations run up to 390 degrees, which takes the comparison past a full turn.
    game::LevelLayout layout{"test", {}};
    for (int i = 0; i < 40; ++i)
        layout.placements.push_back({"mug", {0.5f + static_cast<float>(i % 7), 1.0f + static_cast<float>(i)}, 10.0f * i});
    layout.room.floorPattern.rugCount = 1;
    layout.room.floorPattern.rugs[0].center = {2.0f, 3.0f};
    // Brings an angle into 0 to 360, as fmod keeps the sign of its argument: -180 becomes 180, so
    // half a turn reads the same in either direction.
    const auto angle = [](float degrees) { return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f); };
    std::vector<bool> previousTurns;
    for (const int round : {0, 1, 2, 3}) {
        SCOPED_TRACE(round);
        const bool mirrored = round % 2 == 1;
        // The last argument stays 7 throughout, so any difference between the rounds comes from
        // the round number alone.
        const game::LevelLayout varied = game::LayoutVariation::Vary(layout, round, 7);
        ASSERT_EQ(varied.placements.size(), layout.placements.size());
        EXPECT_EQ(varied.room.floorPattern.rugs[0].center.x, mirrored ? -2.0f : 2.0f);
        std::vector<bool> turns;
        for (size_t i = 0; i < layout.placements.size(); ++i) {
            const game::ItemPlacement& before = layout.placements[i];
            const game::ItemPlacement& after = varied.placements[i];
            EXPECT_EQ(after.position.x, mirrored ? -before.position.x : before.position.x);
            EXPECT_EQ(after.position.y, before.position.y);
            // Mirroring reverses the sense of a rotation, so it is taken out first; what remains
            // must be nothing or half a turn.
            const float expected = mirrored ? -before.rotationDegrees : before.rotationDegrees;
            const float turn = angle(after.rotationDegrees - expected);
            EXPECT_TRUE(std::abs(turn) < 1e-3f || std::abs(turn - 180.0f) < 1e-3f) << i << ": " << turn;
            turns.push_back(std::abs(turn - 180.0f) < 1e-3f);
        }
        const auto turned = std::count(turns.begin(), turns.end(), true);
        if (round == 0) {
            EXPECT_EQ(turned, 0);
        } else {
            // The choice is seeded for each item, so the count is only bounded: 11 to 29 of the
            // 40.
            EXPECT_GT(turned, 10);
            EXPECT_LT(turned, 30);
            EXPECT_NE(turns, previousTurns);
        }
        previousTurns = turns;
    }
}

// The level is saved as one running number, and the chapter follows from it, so level 45 needs no
// member of its own for chapter 11. The temporary directory comes first because the save has to
// land where the test reads it back. Names are compared as sets, so their order in the file
// doesn't matter, but an added or renamed member fails.
TEST(ChapterSaveTest, TheSaveFileKeepsItsEightMembersWhateverTheChapter) {
    testing_support::TempDataDirectory data;
    game::SaveData::LoadCustom(12, 45, 1, 0, 2, 0.5f, 1, 0);
    game::SaveData::Save();
    const auto saved = nlohmann::json::parse(data.Read("savefile.json"));
    std::vector<std::string> members;
    for (const auto& [name, value] : saved.items()) members.push_back(name);
    const std::vector<std::string> expected{"savedMoney",       "savedLevel",       "savedTimerUpgrade",
                                            "savedSizeUpgrade", "savedSpeedUpgrade", "savedTimesFail",
                                            "savedTimesSeenFailTutorial", "savedHighscorePercentage"};
    EXPECT_EQ(std::set<std::string>(members.begin(), members.end()),
              std::set<std::string>(expected.begin(), expected.end()));
    EXPECT_EQ(saved["savedLevel"], 45);
}

}  // namespace
