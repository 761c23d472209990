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
    std::filesystem::create_directory(data.File("settings.json.tmp"));
    engine::LogCapture log;

    SettingsStore::SetInt("inter_ads", 2);
    EXPECT_FALSE(SettingsStore::Save());
    EXPECT_EQ(data.Read("settings.json"), R"({"inter_ads":1})");
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "settings.json"));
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
