#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/App.h"
#include "engine/base/Storage.h"
#include "support/HeadlessRun.h"

namespace {

// Leaves the process with no HOME, no XDG_DATA_HOME and a working directory that no longer exists, where
// asking the standard library for the current path throws.
void LoseHomeAndWorkingDirectory() {
    ::unsetenv("HOME");
    ::unsetenv("XDG_DATA_HOME");
    std::string pattern = (std::filesystem::temp_directory_path() / "sinkhole-gone-XXXXXX").string();
    const char* gone = ::mkdtemp(pattern.data());
    if (!gone || ::chdir(gone) != 0 || ::rmdir(gone) != 0) std::_Exit(3);
}

// Each runs in a child process, since it takes away what the rest of the tests rely on.
TEST(NoHomeRunTest, GivenDataDirectoryRunsAndExitsZero) {
    testing_support::TempDataDirectory data;
    app::AppOptions options = testing_support::OneAutoplayedLevel(data);
    options.seconds = 1.0;
    EXPECT_EXIT(
        {
            LoseHomeAndWorkingDirectory();
            std::exit(app::RunApp(options));
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(NoHomeRunTest, DefaultDataDirectoryFallsBackBesideTheExecutable) {
    EXPECT_EXIT(
        {
            LoseHomeAndWorkingDirectory();
            const std::filesystem::path directory = engine::Storage::DefaultDataDirectory();
            std::exit(directory.filename() == "sinkhole-data" && directory.is_absolute() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "neither XDG_DATA_HOME nor HOME is set");
}

}  // namespace
