#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/AssetsFolder.h"
#include "engine/base/Log.h"
#include "game/content/Chapter.h"
#include "game/content/ChapterPlan.h"
#include "game/content/GameContent.h"
#include "game/core/MyStaticMethods.h"
#include "game/core/SaveData.h"
#include "support/TempDataDirectory.h"

namespace {

using game::ChapterPlan;

TEST(ChapterPlanTest, LevelsOpenTheAuthoredChaptersInOrderThenRepeatThemFromTheFirst) {
    const std::vector<bool> ten(10, true);
    struct Case {
        int level;
        int chapter, source, round, tuningSource;
    };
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
    const game::ChapterChoice last = ChapterPlan::For(INT_MAX, ten);
    EXPECT_EQ(last.chapter, game::MyStaticMethods::GetChapter(INT_MAX));
    EXPECT_GE(last.source, 1);
    EXPECT_LE(last.source, 10);
}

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

std::set<game::ItemSize> SizesUsed(const game::LevelLayout& layout) {
    std::set<game::ItemSize> used;
    for (const auto& placement : layout.placements)
        used.insert(game::GameContent::Get().items.Find(placement.kind)->settings.Size());
    return used;
}

TEST(ChapterContentTest, EveryShippedChapterLoadsWithOneTargetForEachSizeItsLayoutsUse) {
    const auto& content = game::GameContent::Get();
    ASSERT_GE(content.chapters.size(), 10u);
    std::set<std::string> names;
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
                int targets = 0;
                for (const game::RoomTarget& target : chapter.room->targets)
                    targets += target.level == level && target.size == size;
                EXPECT_EQ(targets, 1) << "level " << level << " size " << static_cast<int>(size);
            }
        }
    }
}

// A repeat keeps its own countdown and item scale (the last chapter's scale on another chapter's largest piece
// was a wall), with items as heavy as the last chapter's.
TEST(ChapterContentTest, RepeatsAreMirroredCopiesWithTheirOwnDifficultyAndTheLastChaptersMass) {
    const auto& content = game::GameContent::Get();
    const int authored = static_cast<int>(content.chapters.size());
    const int firstRepeat = authored * game::MyDataValues::MaxLevel + 1 + game::MyDataValues::MaxLevel;
    const auto original = content.LayoutFor(5);
    const auto repeat = content.LayoutFor(firstRepeat);
    const auto last = content.LayoutFor(firstRepeat - game::MyDataValues::MaxLevel);
    ASSERT_TRUE(original && repeat && last);
    ASSERT_EQ(repeat->placements.size(), original->placements.size());
    for (size_t i = 0; i < original->placements.size(); ++i) {
        EXPECT_FLOAT_EQ(repeat->placements[i].position.x, -original->placements[i].position.x);
        EXPECT_FLOAT_EQ(repeat->placements[i].position.y, original->placements[i].position.y);
    }
    EXPECT_EQ(repeat->tuning.seconds, original->tuning.seconds);
    EXPECT_EQ(repeat->tuning.itemScale, original->tuning.itemScale);
    EXPECT_EQ(repeat->tuning.itemMass, std::max(original->tuning.itemMass, last->tuning.itemMass));
    EXPECT_GT(last->tuning.itemMass, original->tuning.itemMass) << "the shipped chapters grow heavier";
    EXPECT_EQ(content.RoomFor(firstRepeat), content.RoomFor(5));
    EXPECT_EQ(content.ChapterNameFor(firstRepeat), content.ChapterNameFor(5));
}

// Chapters in a folder of their own: one copied from the shipped kitchen, one missing a layout, one whose
// room is not JSON.
class ChapterListTest : public ::testing::Test {
protected:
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

    testing_support::TempDataDirectory data;
};

TEST_F(ChapterListTest, AChapterWithAMissingOrUnusableFileIsReportedOnceWithTheFileAndSkipped) {
    engine::LogCapture log;
    const auto chapters = game::ChapterList::LoadFile(data.File("chapters.json"), game::GameContent::Get().items);
    ASSERT_EQ(chapters.size(), 4u);
    EXPECT_TRUE(chapters[0].Usable()) << chapters[0].problem;
    EXPECT_NE(chapters[1].problem.find("layout_3.json"), std::string::npos) << chapters[1].problem;
    EXPECT_NE(chapters[2].problem.find("room.json"), std::string::npos) << chapters[2].problem;
    EXPECT_FALSE(chapters[3].Usable());
    int skipped = 0;
    for (const auto& line : log.Lines()) skipped += line.text.find("is skipped") != std::string::npos;
    EXPECT_EQ(skipped, 3);
    std::vector<bool> usable;
    for (const auto& chapter : chapters) usable.push_back(chapter.Usable());
    EXPECT_EQ(ChapterPlan::For(9, usable).source, 1);  // chapter 2's levels go on in the next usable one
}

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
