/*
 * Checks how the player's progress goes between SaveData's static values and savefile.json: the
 * exact text written, what a load makes of damaged or odd content, and what happens when reading
 * or writing fails. The values live in memory for the whole process, so the fixture fills them
 * with known numbers before each test and gives it a temporary data directory and a log capture.
 * Tests then save, change the values or the file, load, and compare one snapshot of the eight
 * values as a whole. The parameterized suite at the end sends a table of file contents through the
 * same path.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/DirectoryLock.h"
#include "engine/base/Log.h"
#include "engine/base/Storage.h"
#include "game/core/SaveData.h"
#include "support/TempDataDirectory.h"

namespace {

using engine::LogLevel;
using game::SaveData;

// One snapshot of the progress, so a single comparison covers all eight values. Equality is the
// defaulted memberwise one, so the float must match exactly and a NaN would never compare equal,
// even to itself.
struct Values {
    int money, level, timer, size, speed, timesFail, seenFailTutorial;
    float highscore;
    bool operator==(const Values&) const = default;
};

// The initializers are positional and must follow the member order of Values; two ints swapped
// here would still compile.
Values Current() {
    return {SaveData::Money(),
            SaveData::Level(),
            SaveData::TimerUpgrade(),
            SaveData::SizeUpgrade(),
            SaveData::SpeedUpgrade(),
            SaveData::TimesFail(),
            SaveData::TimesSeenFailTutorial(),
            SaveData::HighscorePercentage()};
}

// LoadCustom takes the last three in another order than Values holds them: highscore, then
// seenFailTutorial, then timesFail. That is why the members are passed by name.
void SetAll(const Values& v) {
    SaveData::LoadCustom(v.money, v.level, v.timer, v.size, v.speed, v.highscore, v.seenFailTutorial,
                         v.timesFail);
}

constexpr Values Zero{0, 0, 0, 0, 0, 0, 0, 0.0f};
// Every member is nonzero, so a value that Load fails to reset shows up against Zero.
constexpr Values Playing{37, 6, 2, 1, 3, 4, 2, 0.4f};

class SaveDataTest : public ::testing::Test {
protected:
    void SetUp() override { SetAll(Playing); }  // anything left over must be replaced by Load

    testing_support::TempDataDirectory data;
    engine::LogCapture log;
};

TEST_F(SaveDataTest, FirstLaunchLoadsZerosAndTheFirstSaveCreatesTheFile) {
    SaveData::Load();
    EXPECT_EQ(Current(), Zero);
    // Loading with no file present must not create one; only the save below does.
    EXPECT_EQ(data.Read("savefile.json"), "<missing>");

    ASSERT_TRUE(SaveData::Save());
    EXPECT_EQ(
        data.Read("savefile.json"),
        R"({"savedMoney":0,"savedLevel":0,"savedTimerUpgrade":0,"savedSizeUpgrade":0,"savedSpeedUpgrade":0,)"
        R"("savedTimesFail":0,"savedTimesSeenFailTutorial":0,"savedHighscorePercentage":0.0})");
}

TEST_F(SaveDataTest, FileHasTheEightMembersInOrderOnOneLine) {
    // The values are positional: money 37 and level 1, the rest zero. The float still has to be
    // written as 0.0, not 0.
    SetAll({37, 1, 0, 0, 0, 0, 0, 0.0f});
    ASSERT_TRUE(SaveData::Save());
    EXPECT_EQ(
        data.Read("savefile.json"),
        R"({"savedMoney":37,"savedLevel":1,"savedTimerUpgrade":0,"savedSizeUpgrade":0,"savedSpeedUpgrade":0,)"
        R"("savedTimesFail":0,"savedTimesSeenFailTutorial":0,"savedHighscorePercentage":0.0})");
}

TEST_F(SaveDataTest, SaveThenLoadGivesBackTheSameValuesAndFloatBits) {
    // None of these fractions is exact in binary, so too few written digits would read back as a
    // neighbouring float; 1.0e-7f also brings in a small exponent.
    for (const float fraction : {0.4f, 1.0f / 3.0f, 0.1f + 0.2f, 1.0e-7f}) {
        SetAll({123456, 9, 1, 2, 3, 4, 5, fraction});
        ASSERT_TRUE(SaveData::Save());
        // Wipes the memory, so the comparison can only pass with values that came from the file.
        SetAll(Zero);
        SaveData::Load();
        EXPECT_EQ(Current(), (Values{123456, 9, 1, 2, 3, 4, 5, fraction})) << fraction;
    }
}

// Every float from 0 to 1 read back bit for bit, sampled across the whole range of bit patterns, the
// subnormals and the neighbours of the edges included.
TEST_F(SaveDataTest, HardFloatsReadBackAsThemselves) {
    std::vector<float> sample = {std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::min(),
                                 std::nextafter(1.0f, 0.0f), std::nextafter(0.5f, 1.0f), 1.0f};
    // The bit pattern of 1.0f. Positive floats sort in the same order as their bit patterns, so
    // patterns from 1 up to this one cover every float between 0 and 1.
    constexpr std::uint32_t One = 0x3f800000;
    // The step is 1065353216 / 1009 = 1055850, which gives 1010 samples. Even steps in bits spread
    // them over the exponents rather than crowding them near 1; the first eight fall below the
    // smallest normal float.
    for (std::uint32_t bits = 1; bits < One; bits += One / 1009) sample.push_back(std::bit_cast<float>(bits));
    for (const float fraction : sample) {
        SaveData::SetHighscorePercentage(fraction);
        ASSERT_TRUE(SaveData::Save());
        // A value outside 0 to 1 that no sample has, so a Load that left the old number in place
        // would fail the check.
        SaveData::SetHighscorePercentage(-1.0f);
        SaveData::Load();
        // Compares bits rather than values, and stops at the first mismatch, printing the file's
        // text with it.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(SaveData::HighscorePercentage()),
                  std::bit_cast<std::uint32_t>(fraction))
            << fraction << " read back from " << data.Read("savefile.json");
    }
}

// Just below the midpoint of two floats: read as a double first, it rounds onto the midpoint and then to the
// wrong float.
TEST_F(SaveDataTest, DigitsReadAsTheNearest32BitFloat) {
    // Floats just above 0.5 lie 2^-24 apart: 0.5000000596 and then 0.5000001192, with their
    // midpoint at 0.5000000894069671630859375. The digits here end in 49 instead of 5, so the
    // lower float is nearest. A double lands on the midpoint itself, and the tie then goes to the
    // even, upper one.
    data.Write("savefile.json", R"({"savedHighscorePercentage":0.50000008940696716308593749})");
    SaveData::Load();
    EXPECT_EQ(SaveData::HighscorePercentage(), std::nextafter(0.5f, 1.0f));
}

TEST_F(SaveDataTest, LoadCustomChangesTheValuesButNotTheFile) {
    // Puts Playing, set by the fixture, in the file; the Load at the end has to bring it back over
    // the custom values.
    ASSERT_TRUE(SaveData::Save());
    const std::string before = data.Read("savefile.json");

    SetAll({1, 2, 3, 4, 5, 6, 7, 0.5f});
    EXPECT_EQ(Current(), (Values{1, 2, 3, 4, 5, 6, 7, 0.5f}));
    EXPECT_EQ(data.Read("savefile.json"), before);

    SaveData::Load();
    EXPECT_EQ(Current(), Playing);
}

TEST_F(SaveDataTest, NonFiniteBestAttemptIsSavedAsZero) {
    // JSON has no way to write NaN, so the number must be replaced before it reaches the file, or
    // the next load would meet text that is not JSON.
    SaveData::SetHighscorePercentage(std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(SaveData::Save());
    // The closing brace in the pattern ties the match to the end of the object, so a longer number
    // such as 0.05 cannot pass.
    EXPECT_NE(data.Read("savefile.json").find(R"("savedHighscorePercentage":0.0})"), std::string::npos);
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, "HighscorePercentage is not a finite number"));
}

TEST_F(SaveDataTest, FailedWriteKeepsThePreviousFileAndReportsIt) {
    ASSERT_TRUE(SaveData::Save());
    const std::string before = data.Read("savefile.json");
    // A directory where the temporary file has to go makes the write fail even for root.
    std::filesystem::create_directory(engine::Storage::NextTemporaryPath(data.File("savefile.json")));

    // Changes the progress so that a write that got through would show in the file. The directory
    // above blocks only the very next temporary name, so no other save may come between it and
    // this one.
    SaveData::SetMoney(999);
    EXPECT_FALSE(SaveData::Save());
    EXPECT_EQ(data.Read("savefile.json"), before);
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "savefile.json"));
    EXPECT_EQ(SaveData::Money(), 999);  // the game goes on with what it has
}

// A directory where the save should be makes every read fail with an I/O error, even for root: the game
// must not take that for bad content, move the file aside and later write level 1 over real progress.
TEST_F(SaveDataTest, FailedReadLeavesTheFileAndSavesNothingForTheRestOfTheRun) {
    std::filesystem::create_directory(data.File("savefile.json"));
    // Content inside the directory shows whether it was touched: the check at the end reads it
    // through the original path, so moving or clearing the directory would fail.
    data.Write("savefile.json/progress", "kept");

    SaveData::Load();
    // The first failed load replaces the fixture's values with zeros; the second one below must
    // not, or the level and money earned since would be lost.
    EXPECT_EQ(Current(), Zero);
    SaveData::SetLevel(1);
    SaveData::SetMoney(37);
    EXPECT_FALSE(SaveData::Save());
    SaveData::Load();  // the next hole scene of the same run plays on from the progress in memory
    EXPECT_EQ(SaveData::Level(), 1);
    EXPECT_EQ(SaveData::Money(), 37);

    EXPECT_EQ(data.Read("savefile.json/progress"), "kept");
    EXPECT_FALSE(std::filesystem::exists(data.File("savefile.json.corrupt")));
    EXPECT_FALSE(std::filesystem::exists(data.File("savefile.json.tmp")));
    const std::string once =
        "cannot read " + data.File("savefile.json").string() +
        ": Is a directory; it is left as it is, starting from zeroed progress, and nothing is "
        "saved until the game starts again";
    // Load ran twice and Save once, yet the error may appear a single time.
    EXPECT_EQ(log.Count(LogLevel::Error, once), 1);
}

// Every write has a temporary of its own, named by its process and count; loading removes those that crashed
// runs left (and an older build's one name), never one a live process may be writing, and nothing at all
// while another game holds the directory.
TEST_F(SaveDataTest, LoadRemovesTheTemporariesOfEndedRunsOnly) {
    ASSERT_TRUE(SaveData::Save());
    const std::filesystem::path file = SaveData::FilePath();
    // Asking for the name does not use it up; the Save below does, which is why the name asked for
    // after it differs.
    const std::string mine = engine::Storage::NextTemporaryPath(file).string();
    ASSERT_TRUE(SaveData::Save());
    EXPECT_NE(engine::Storage::NextTemporaryPath(file).string(), mine);  // the next write has another
    // Gives a process id that belongs to no running process. The child leaves through _exit, so it
    // runs no test cleanup and cannot delete the parent's temporary directory. The waitpid below
    // matters too: until it is reaped, an ended child still holds its id and would look alive.
    const pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ASSERT_GT(ended, 0);
    ::waitpid(ended, nullptr, 0);
    // Names are the file, .tmp, the process id and a count. The parent process is sure to be
    // running, so its id stands for a live writer; the ended child's id stands for a crashed one.
    const std::string older = "savefile.json.tmp", crashed = "savefile.json.tmp." + std::to_string(ended) + ".3",
                      live = "savefile.json.tmp." + std::to_string(::getppid()) + ".1",
                      other = "settings.json.tmp." + std::to_string(ended) + ".1";
    const auto plant = [&] {
        for (const std::string& name : {older, crashed, live, other}) data.Write(name, R"({"savedMoney":)");
    };
    plant();
    {
        // Holds the directory for this block only; it is released at the closing brace, before the
        // Load that is expected to clean up.
        const engine::DirectoryLock otherGame(data.path);
        ASSERT_EQ(otherGame.Result(), engine::DirectoryLock::Outcome::Taken);
        ASSERT_EQ(engine::Storage::ClaimDataDirectory().outcome, engine::DirectoryLock::Outcome::InUse);
        SaveData::Load();
        for (const std::string& name : {older, crashed, live, other}) EXPECT_NE(data.Read(name), "<missing>") << name;
        EXPECT_FALSE(SaveData::Save());  // nor does this game write there
        // Points Storage at another directory and back, so that the Load after this block starts
        // from a fresh choice of directory rather than the one found in use.
        engine::Storage::SetDataDirectory(data.path.parent_path());
        engine::Storage::SetDataDirectory(data.path);
    }
    SaveData::Load();

    EXPECT_EQ(Current(), Playing);
    EXPECT_EQ(data.Read(older), "<missing>");
    EXPECT_EQ(data.Read(crashed), "<missing>");
    EXPECT_NE(data.Read(live), "<missing>");
    EXPECT_NE(data.Read(other), "<missing>");  // another file's: its own load cleans it
}

// One row of the table. Where movedAside is true the expected values are all Zero, since one bad
// member rejects the whole file; otherwise the good members are kept. An empty logged string means
// that nothing at all may be logged.
struct FileCase {
    const char* name;
    const char* content;
    bool movedAside;
    const char* logged;  // substring of the error (moved aside) or warning (tolerated)
    Values expected;
};

class SaveFileContentTest : public SaveDataTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(SaveFileContentTest, LoadsWhatItCanAndKeepsWhatItCannot) {
    const FileCase& c = GetParam();
    data.Write("savefile.json", c.content);
    // Occupies the first name for a file moved aside, so each rejected file has to find the next
    // free one, savefile.json.corrupt.1.
    data.Write("savefile.json.corrupt", "an older corrupt file");

    SaveData::Load();

    EXPECT_EQ(Current(), c.expected);
    if (c.movedAside) {
        EXPECT_EQ(data.Read("savefile.json"), "<missing>");
        EXPECT_EQ(data.Read("savefile.json.corrupt"), "an older corrupt file");  // never replaced: numbered
        EXPECT_EQ(data.Read("savefile.json.corrupt.1"), c.content);
        EXPECT_TRUE(
            log.ContainsSubstring(LogLevel::Error, data.File("savefile.json").string() + " cannot be used"));
        EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, c.logged));
    } else {
        // A tolerated value is corrected in memory only: a savedLevel of -3 reads as 0, but the
        // file keeps its -3 until something saves.
        EXPECT_EQ(data.Read("savefile.json"), c.content);
        // The warning is matched as a substring because a row that leaves out several members may
        // log more than the one it names.
        EXPECT_TRUE(c.logged[0] == '\0' ? log.Lines().empty()
                                        : log.ContainsSubstring(LogLevel::Warning, c.logged));
    }
}

// The rows show where rejection ends and correction begins. 2147483648 is one past the largest
// 32-bit int, so the whole file is refused, while 2147483647 fits and an upgrade of that size is
// cut to 100. Likewise 1e300 is too big for a float and rejects the file, but 5 is merely above
// the range and reads as 1. The names become part of the test names, so they must be unique and
// use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFileContentTest,
    ::testing::Values(
        FileCase{"not_json", R"({"savedMoney":5,)", true, "(not JSON)", Zero},
        FileCase{"not_an_object", "[5, 1]", true, "(not a JSON object)", Zero},
        FileCase{"wrong_member_type", R"({"savedMoney":5,"savedLevel":"3"})", true,
                 "savedLevel is not an integer", Zero},
        FileCase{"fraction_for_an_integer", R"({"savedMoney":5.5})", true, "savedMoney is not an integer",
                 Zero},
        FileCase{"integer_out_of_range", R"({"savedMoney":2147483648})", true,
                 "savedMoney is out of the 32-bit", Zero},
        FileCase{"float_out_of_range", R"({"savedLevel":2,"savedHighscorePercentage":1e300})", true,
                 "(a number is out of the 32-bit float range)", Zero},
        FileCase{"negative_level_reads_as_zero_and_stays_in_the_file",
                 R"({"savedMoney":4,"savedLevel":-3,"savedHighscorePercentage":0.5})",
                 false,
                 "savedLevel is -3, outside 0 to 2147483647; it reads as 0",
                 {4, 0, 0, 0, 0, 0, 0, 0.5f}},
        FileCase{"upgrade_above_the_most_reads_as_the_most",
                 R"({"savedSpeedUpgrade":2147483647})",
                 false,
                 "savedSpeedUpgrade is 2147483647, outside 0 to 100; it reads as 100",
                 {0, 0, 0, 0, 100, 0, 0, 0.0f}},
        FileCase{"fraction_above_one_reads_as_one",
                 R"({"savedLevel":1,"savedHighscorePercentage":5})",
                 false,
                 "savedHighscorePercentage is 5, outside 0 to 1; it reads as 1",
                 {0, 1, 0, 0, 0, 0, 0, 1.0f}},
        FileCase{"null_float_reads_as_zero",
                 R"({"savedLevel":3,"savedHighscorePercentage":null})",
                 false,
                 "savedHighscorePercentage is not a finite number",
                 {0, 3, 0, 0, 0, 0, 0, 0.0f}},
        FileCase{
            "missing_member_reads_as_zero",
            R"({"savedMoney":8,"savedLevel":2,"savedTimerUpgrade":1,"savedSizeUpgrade":0,"savedSpeedUpgrade":0,)"
            R"("savedTimesFail":0,"savedTimesSeenFailTutorial":0})",
            false,
            "missing savedHighscorePercentage; read as 0",
            {8, 2, 1, 0, 0, 0, 0, 0.0f}},
        FileCase{
            "extra_member_is_ignored",
            R"({"savedMoney":8,"savedLevel":2,"savedTimerUpgrade":1,"savedSizeUpgrade":0,"savedSpeedUpgrade":0,)"
            R"("savedTimesFail":0,"savedTimesSeenFailTutorial":0,"savedHighscorePercentage":0.25,"cloud":1})",
            false,
            "",
            {8, 2, 1, 0, 0, 0, 0, 0.25f}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
