#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/platform/SettingsStore.h"
#include "support/TempDataDirectory.h"

namespace {

using engine::LogLevel;
using engine::SettingsStore;

TEST(SettingsStoreTest, KeysReadTheirDefaultUntilSetAndSurviveASaveAndReload) {
    testing_support::TempDataDirectory first;
    EXPECT_EQ(SettingsStore::GetInt("rewarded_ads", 4), 4);
    EXPECT_FALSE(SettingsStore::HasKey("rewarded_ads"));

    SettingsStore::SetInt("rewarded_ads", 7);
    SettingsStore::SetInt("inter_ads", -2);
    EXPECT_EQ(SettingsStore::GetInt("rewarded_ads", 0), 7);
    EXPECT_EQ(first.Read("settings.json"), "<missing>");  // memory only until Save
    ASSERT_TRUE(SettingsStore::Save());
    EXPECT_EQ(first.Read("settings.json"), R"({"inter_ads":-2,"rewarded_ads":7})");

    {
        testing_support::TempDataDirectory second;  // a new data directory starts empty
        EXPECT_EQ(SettingsStore::GetInt("rewarded_ads", 0), 0);
    }
    engine::Storage::SetDataDirectory(first.path);  // and coming back reads the file again
    EXPECT_EQ(SettingsStore::GetInt("rewarded_ads", 0), 7);
    EXPECT_EQ(SettingsStore::GetInt("inter_ads", 0), -2);
}

TEST(SettingsStoreTest, FailedSaveKeepsThePreviousFile) {
    testing_support::TempDataDirectory data;
    SettingsStore::SetInt("inter_ads", 1);
    ASSERT_TRUE(SettingsStore::Save());
    std::filesystem::create_directory(engine::Storage::NextTemporaryPath(data.File("settings.json")));
    engine::LogCapture log;

    SettingsStore::SetInt("inter_ads", 2);
    EXPECT_FALSE(SettingsStore::Save());
    EXPECT_EQ(data.Read("settings.json"), R"({"inter_ads":1})");
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "settings.json"));
}

// A directory where the file should be makes every read fail with an I/O error, even for root: taken for bad
// content, the file would be moved aside, and the save at exit would write defaults over good settings.
TEST(SettingsStoreTest, FailedReadLeavesTheFileAndSavesNothingForTheRestOfTheRun) {
    testing_support::TempDataDirectory data;
    std::filesystem::create_directory(data.File("settings.json"));
    data.Write("settings.json/sound_on", "kept");
    engine::LogCapture log;

    EXPECT_EQ(SettingsStore::GetInt("sound_on", 1), 1);  // the default applies in memory
    SettingsStore::SetInt("sound_on", 0);
    EXPECT_EQ(SettingsStore::GetInt("sound_on", 1), 0);
    EXPECT_FALSE(SettingsStore::Save());
    {
        testing_support::TempDataDirectory elsewhere;  // and coming back does not try again, nor report again
    }
    engine::Storage::SetDataDirectory(data.path);
    EXPECT_FALSE(SettingsStore::Save());

    EXPECT_EQ(data.Read("settings.json/sound_on"), "kept");
    EXPECT_FALSE(std::filesystem::exists(data.File("settings.json.corrupt")));
    EXPECT_FALSE(std::filesystem::exists(data.File("settings.json.tmp")));
    // Not even tried: a rename over the directory would fail, but over a file it would not.
    EXPECT_FALSE(log.ContainsSubstring(LogLevel::Error, "cannot replace"));
    EXPECT_EQ(
        log.Count(LogLevel::Error, "cannot read " + data.File("settings.json").string() +
                                       ": Is a directory; it is left as it is, using default settings, and "
                                       "settings are not saved until the game starts again"),
        1);
}

TEST(SettingsStoreTest, UnusableFilesAreMovedAsideAndEveryKeyReadsItsDefault) {
    for (const char* content : {"{\"inter_ads\":", "[1]", R"({"inter_ads":1.5})", R"({"inter_ads":"3"})",
                                R"({"inter_ads":3,"rewarded_ads":9999999999})"}) {
        testing_support::TempDataDirectory data;
        data.Write("settings.json", content);
        engine::LogCapture log;

        EXPECT_EQ(SettingsStore::GetInt("inter_ads", 5), 5) << content;
        EXPECT_EQ(data.Read("settings.json"), "<missing>") << content;
        EXPECT_EQ(data.Read("settings.json.corrupt"), content);
        EXPECT_TRUE(
            log.ContainsSubstring(LogLevel::Error, data.File("settings.json").string() + " cannot be used"))
            << content;
    }
}

}  // namespace
