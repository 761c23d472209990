#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/App.h"
#include "support/HeadlessRun.h"
#include "support/TempDataDirectory.h"

namespace {

// However a run ends (here its time is up; Escape and the close button end it the same way), the settings are
// written: a first launch that never touched a setting still leaves a readable settings file.
TEST(RunEndTest, EndingARunWritesTheSettings) {
    testing_support::TempDataDirectory data;
    app::AppOptions options;
    options.dataDirectory = data.path.string();
    options.headless = true;
    options.scene = "Hole";
    options.seconds = 0.2;
    const auto run = testing_support::RunGame(options);
    ASSERT_EQ(run.exitCode, 0);
    // And it ends where its limit says, on frames of a fixed sixtieth of a second.
    EXPECT_EQ(run.summary["frames"], 12);
    EXPECT_DOUBLE_EQ(run.summary["seconds"].get<double>(), 0.2);
    ASSERT_TRUE(std::filesystem::exists(data.File("settings.json")));
    EXPECT_TRUE(nlohmann::json::parse(data.Read("settings.json"), nullptr, false).is_object());
}

}  // namespace
