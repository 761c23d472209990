#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/App.h"
#include "support/TempDataDirectory.h"

namespace testing_support {

// One hole level played headless by the built-in player with data's directory; game time is bounded, so a
// level that never ends stops the run instead of hanging it.
inline app::AppOptions OneAutoplayedLevel(const TempDataDirectory& data) {
    app::AppOptions options;
    options.dataDirectory = data.path.string();
    options.headless = true;
    options.autoplay = true;
    options.scene = "Hole";
    options.levels = 1;
    options.seconds = 150.0;
    return options;
}

struct RunResult {
    int exitCode;
    nlohmann::json summary;  // the run's one-line summary; discarded when it printed none
};

inline RunResult RunGame(const app::AppOptions& options) {
    testing::internal::CaptureStdout();
    const int exitCode = app::RunApp(options);
    return {exitCode, nlohmann::json::parse(testing::internal::GetCapturedStdout(), nullptr, false)};
}

}  // namespace testing_support
