/*
 * Turns the command line into AppOptions, or into an exit code when the program should stop at
 * once. CLI11 checks each option as it parses; rules that involve the window size, an empty
 * directory or several options together run afterwards in the same try block, so their errors are
 * reported the same way. Options that may be absent are parsed into locals and copied over only
 * when given.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <iostream>
#include <regex>

namespace app {
namespace {

// Range checks compare, and NaN passes every comparison: a number option must be finite first.
const CLI::Validator Finite(
    [](const std::string& text) {
        // An empty string means the value is valid; other text is the error shown to the user.
        double value = 0.0;
        return CLI::detail::lexical_cast(text, value) && std::isfinite(value) ? std::string()
                                                                              : "expected a finite number, got " + text;
    },
    "FINITE");

const CLI::Validator NonNegative(
    [](const std::string& text) {
        // Infinity passes this test, so the options using it put Finite in front.
        double value = 0.0;
        return CLI::detail::lexical_cast(text, value) && value >= 0.0 ? std::string()
                                                                       : "expected 0 or more, got " + text;
    },
    "NONNEGATIVE");

// Written as people write a number: hex and the empty string are not a skill.
const CLI::Validator Decimal(
    [](const std::string& text) {
        // The whole text must match: "0.5", ".5", "5." and "1e-1" pass, while "0x1", "nan" and an
        // empty string do not.
        static const std::regex decimal(R"([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)");
        return std::regex_match(text, decimal) ? std::string() : "expected a decimal number, got '" + text + "'";
    },
    "DECIMAL");

// A headless run stops only by --seconds or --levels, and levels end only when someone plays them.
void RequireAnEnd(const AppOptions& options, bool secondsGiven, bool levelsGiven) {
    // A time limit ends a headless run whatever the scene or player, so the later checks matter
    // only without one.
    if (!options.headless || secondsGiven) return;
    if (!levelsGiven)
        throw CLI::ValidationError("--headless", "a headless run never stops: add --seconds or --levels");
    if (!options.autoplay)
        throw CLI::ValidationError(
            "--levels", "a headless run has nobody to play its levels: add --autoplay or --seconds");
    if (options.scene == "Gallery")
        throw CLI::ValidationError("--levels", "the Gallery has no levels to end: add --seconds");
}

}  // namespace

std::variant<AppOptions, ExitCode> ParseCommandLine(int argc, const char* const* argv) {
    AppOptions options;
    CLI::App cli{"Sinkhole: steer the hole, swallow the room, rebuild it."};
    cli.set_version_flag("--version", "sinkhole 0.1");

    // These locals hold values until parsing succeeds. Options bound straight to a field of
    // options keep that field's default when omitted.
    std::string dataDirectory;
    double seconds = 0;
    int levels = 0;
    std::string screenshot;
    std::string window;
    auto* dataDirectoryOption =
        cli.add_option("--data-dir", dataDirectory, "Directory for the save file, settings and logs");
    cli.add_flag("--headless", options.headless, "No window and no sound; fixed 1/60 s frames as fast as possible");
    cli.add_flag("--autoplay", options.autoplay, "A built-in player plays through the same pointer input");
    auto* secondsOption = cli.add_option("--seconds", seconds, "Stop after S seconds of game time")
                              ->check(Finite & NonNegative);
    auto* levelsOption =
        cli.add_option("--levels", levels, "Stop once N hole levels have ended")->check(CLI::PositiveNumber);
    cli.add_option("--seed", options.seed, "Seed of the game's randomness");
    auto* screenshotOption = cli.add_option("--screenshot", screenshot, "Write the last frame as PNG on stop");
    auto* windowOption = cli.add_option("--window", window, "Window size, WxH (default 540x960)");
    cli.add_option("--scene", options.scene, "First scene (Gallery is a development scene)")
        ->check(CLI::IsMember({"Loading", "Hole", "Makeover", "Gallery"}));
    cli.add_option("--ad-fill", options.adFill, "Fill rate of the local ad network, 0 to 1")
        ->check(Finite & CLI::Range(0.0, 1.0));
    cli.add_option("--ad-latency", options.adLatency, "Seconds the local ad network takes to load an ad")
        ->check(Finite & NonNegative);
    // The checks run left to right: the spelling first, then finiteness, then the range.
    cli.add_option("--autoplay-skill", options.autoplaySkill, "How well the built-in player plays, 0 to 1")
        ->check(Decimal & Finite & CLI::Range(0.0, 1.0));
    cli.add_flag("--trace-events", options.traceEvents, "Write every event raise to standard error");

    try {
        cli.parse(argc, argv);
        if (*windowOption) {
            // Five digits at most keep std::stoi from overflowing. The pattern alone doesn't
            // settle the range: 20000x300 matches and is refused below.
            static const std::regex size(R"((\d{3,5})x(\d{3,5}))");
            std::smatch match;
            if (!std::regex_match(window, match, size))
                throw CLI::ValidationError("--window", "expected WxH with both sides 200 to 16384, got " + window);
            options.windowWidth = std::stoi(match[1]);
            options.windowHeight = std::stoi(match[2]);
            if (options.windowWidth < 200 || options.windowHeight < 200 || options.windowWidth > 16384 ||
                options.windowHeight > 16384)
                throw CLI::ValidationError("--window", "both sides must be 200 to 16384, got " + window);
        }
        // An empty directory once fell back to the player's real data without a word.
        if (*dataDirectoryOption && dataDirectory.empty())
            throw CLI::ValidationError("--data-dir", "must name a directory");
        // Runs after parsing because options may come in any order, and inside the try so that a
        // failure prints the help and exits with 2.
        RequireAnEnd(options, secondsOption->count() > 0, levelsOption->count() > 0);
    } catch (const CLI::CallForHelp& help) {
        // The help and version exceptions derive from ParseError, so their handlers must come
        // before the general one; otherwise --help would exit with 2.
        std::cout << cli.help();
        return ExitCode{0};
    } catch (const CLI::CallForVersion&) {
        std::cout << "sinkhole 0.1\n";
        return ExitCode{0};
    } catch (const CLI::ParseError& error) {
        std::cerr << "sinkhole: " << error.what() << "\n\n" << cli.help();
        return ExitCode{2};
    }

    if (*dataDirectoryOption) options.dataDirectory = dataDirectory;
    // Tests whether the option was given, not its value: --seconds 0 is stored and stops the run
    // after its first frame, while leaving it out sets no time limit.
    if (*secondsOption) options.seconds = seconds;
    if (*levelsOption) options.levels = levels;
    if (*screenshotOption) options.screenshot = screenshot;
    return options;
}

}  // namespace app
