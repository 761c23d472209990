#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/App.h"
#include "engine/base/Log.h"

namespace {

// Sets an environment variable for the life of the object and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) previous = old;
        setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        if (previous.empty())
            unsetenv(name);
        else
            setenv(name, previous.c_str(), 1);
    }

private:
    const char* name;
    std::string previous;
};

TEST(WindowedAppTest, WithoutADisplayTheGameSaysSoAndExitsWithOne) {
    const ScopedEnvironment driver("SDL_VIDEODRIVER", "no-such-display");
    engine::LogCapture log;
    app::AppOptions options;
    options.dataDirectory = (std::filesystem::temp_directory_path() / "sinkhole-windowed-app-test").string();
    options.seconds = 0.1;
    EXPECT_EQ(app::RunApp(options), 1);
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "Cannot open a window: no display"));
}

}  // namespace
