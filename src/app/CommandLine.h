#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace app {

// The command-line contract that tests, tools and players rely on (see README).
struct AppOptions {
    std::optional<std::string> dataDirectory;
    bool headless = false;
    bool autoplay = false;
    std::optional<double> seconds;
    std::optional<int> levels;
    std::uint32_t seed = 0;
    std::optional<std::string> screenshot;
    int windowWidth = 540;
    int windowHeight = 960;
    std::string scene = "Loading";
    double adFill = 1.0;
    double adLatency = 1.0;
    double autoplaySkill = 0.5;
    double autoplayAds = 1.0;
    bool traceEvents = false;
    // Content without a build: the folder played instead of the built-in one, the saved level a run starts
    // at, and the file the Preview scene shows.
    std::optional<std::string> assetsDirectory;
    std::optional<int> startLevel;
    std::optional<std::string> previewFile;
};

struct ExitCode {
    // A headless run whose data directory another game holds: it would play without saving, which no
    // scripted run wants, so it stops before any scene. 1 is a window or renderer that cannot start, 2 a bad
    // option.
    static constexpr int DataDirectoryInUse = 3;

    int code;
};

// Parsed options, or the exit code to leave with (0 after --help, 2 after a usage message for bad options).
std::variant<AppOptions, ExitCode> ParseCommandLine(int argc, const char* const* argv);

}  // namespace app
