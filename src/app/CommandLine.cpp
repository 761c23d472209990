/*
 * Turns the command line into AppOptions, or into an exit code once a help, version or error
 * message has been printed. Options are declared on a CLI11 parser whose callbacks write into
 * locals or straight into AppOptions, so those targets must outlive the parse. The raw arguments
 * are checked first, then parsed, then tested against the rules that involve several options at
 * once. A refusal is thrown as a CLI::ValidationError from wherever it is found and ends in the
 * catch that prints the usage and returns 2.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cstdint>
#include <iostream>
#include <limits>
#include <optional>
#include <regex>
#include <string_view>

#include "app/DecimalText.h"
#include "engine/base/AssetsFolder.h"

namespace app {
namespace {

// Every numeric option is read by DecimalText, never by CLI11's own conversion, which takes "0x10" for 16 and
// prints a range with no upper bound as a 309-digit number.
template <class Integer>
CLI::Option* AddWholeNumber(CLI::App& cli, const std::string& name, Integer& out,
                            const std::string& description, Integer min, bool bounded = true) {
    // The type's own maximum is enforced in either case; bounded just decides whether the message
    // names it.
    constexpr auto Max = std::numeric_limits<Integer>::max();
    // The callback runs later, during the parse: name and min are copied into it, while out is
    // held by reference.
    return cli.add_option_function<std::string>(
        name,
        [name, &out, min, bounded](const std::string& text) {
            const auto value = DecimalText::Integer(text);
            // Compared in 64 bits before the cast narrows the value: --seed 4294967295 passes, and
            // 4294967296 is refused instead of wrapping to 0. Integer must therefore be a type
            // whose maximum fits a signed 64-bit integer.
            if (!value || *value < static_cast<std::int64_t>(min) || *value > static_cast<std::int64_t>(Max))
                throw CLI::ValidationError(
                    name, "expected a whole number " +
                              DecimalText::Range(
                                  static_cast<double>(min),
                                  bounded ? std::optional<double>(static_cast<double>(Max)) : std::nullopt) +
                              ", got '" + text + "'");
            out = static_cast<Integer>(*value);
        },
        description);
}

// Both ends are inclusive: with 0 to 1, "1" passes and "1.01" is refused. Without max, just the
// lower end is tested.
CLI::Option* AddNumber(CLI::App& cli, const std::string& name, double& out, const std::string& description,
                       double min, std::optional<double> max = std::nullopt) {
    return cli.add_option_function<std::string>(
        name,
        [name, &out, min, max](const std::string& text) {
            const auto value = DecimalText::Number(text);
            if (!value || *value < min || (max && *value > *max))
                throw CLI::ValidationError(
                    name, "expected a number " + DecimalText::Range(min, max) + ", got '" + text + "'");
            out = *value;
        },
        description);
}

// CLI11 takes "--headless=yes" (and "=no") as the flag's value; a flag here is there or not, nothing more.
void RefuseValuesGivenToFlags(const CLI::App& cli, int argc, const char* const* argv) {
    // Starts at 1 to skip the program's name.
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        // What follows a bare "--" is positional text, not options.
        if (argument == "--") return;
        const size_t equals = argument.find('=');
        if (argument.rfind("--", 0) != 0 || equals == std::string_view::npos) continue;
        const std::string name(argument.substr(0, equals));
        // A null result is a name the parser does not know; it is left for the parse to report.
        const CLI::Option* option = cli.get_option_no_throw(name);
        // An expected maximum of 0 marks a flag. "--headless=yes" is cut to "--headless" and
        // refused, while "--seed=5" passes because that option takes a value.
        if (option && option->get_expected_max() == 0)
            throw CLI::ValidationError(name,
                                       "is a flag and takes no value, got '" + std::string(argument) + "'");
    }
}

// The options for trying content without a build; read by ReadContentOptions once the line is parsed.
struct ContentOptions {
    std::string assetsDirectory;
    int level = 0;
    std::string previewFile;
    // Owned by the CLI::App and valid as long as it lives. They tell whether an option was given,
    // which the values cannot: 0 is both the initial level and a level one may ask for.
    CLI::Option* assetsOption = nullptr;
    CLI::Option* levelOption = nullptr;
    CLI::Option* previewOption = nullptr;
};

void AddContentOptions(CLI::App& cli, ContentOptions& content) {
    content.assetsOption = cli.add_option("--assets-dir", content.assetsDirectory,
                                          "Play the content of this folder (default: the built-in one)")
                               ->type_name("DIR");
    content.levelOption = AddWholeNumber(cli, "--level", content.level,
                                         "Start at saved level N, the save's other values kept", 0, false)
                              ->type_name("N");
    content.previewOption =
        cli.add_option("--preview", content.previewFile, "The layout or room file the Preview scene shows")
            ->type_name("FILE");
}

// A folder that cannot be played is refused here, before anything starts, like any other bad option.
void ReadContentOptions(const ContentOptions& content, AppOptions& options) {
    if (*content.assetsOption) {
        // Tested first, so an empty name gets its own message instead of reaching the folder
        // check.
        if (content.assetsDirectory.empty())
            throw CLI::ValidationError("--assets-dir", "must name a directory");
        if (const auto problem = engine::AssetsFolder::Problem(content.assetsDirectory))
            throw CLI::ValidationError("--assets-dir",
                                       content.assetsDirectory + " cannot be played: " + *problem);
        options.assetsDirectory = content.assetsDirectory;
    }
    if (*content.levelOption) options.startLevel = content.level;
    if (*content.previewOption) {
        // The parse is over by now, so --preview may stand before or after --scene on the line.
        if (options.scene != "Preview")
            throw CLI::ValidationError("--preview",
                                       "only the Preview scene shows a file: add --scene Preview");
        if (content.previewFile.empty()) throw CLI::ValidationError("--preview", "must name a file");
        options.previewFile = content.previewFile;
    }
}

// A headless run stops only by --seconds or --levels, and levels end only when someone plays them.
void RequireAnEnd(const AppOptions& options, bool secondsGiven, bool levelsGiven) {
    // --seconds alone is enough to end a headless run, whatever the scene and whoever plays.
    if (!options.headless || secondsGiven) return;
    if (!levelsGiven)
        throw CLI::ValidationError("--headless", "a headless run never stops: add --seconds or --levels");
    // "--headless --levels 3" stops here; with --autoplay added it passes, unless the scene is one
    // of the two refused below.
    if (!options.autoplay)
        throw CLI::ValidationError(
            "--levels", "a headless run has nobody to play its levels: add --autoplay or --seconds");
    if (options.scene == "Gallery" || options.scene == "Preview")
        throw CLI::ValidationError("--levels",
                                   "the " + options.scene + " has no levels to end: add --seconds");
}

}  // namespace

std::variant<AppOptions, ExitCode> ParseCommandLine(int argc, const char* const* argv) {
    AppOptions options;
    CLI::App cli{"Sinkhole: steer the hole, swallow the room, rebuild it."};
    cli.set_version_flag("--version", "sinkhole 0.1");

    // These locals stand in for optional fields of AppOptions. They are copied over after the
    // checks, and just for options that were given, so an absent --seconds stays distinct from
    // --seconds 0.
    std::string dataDirectory;
    double seconds = 0;
    int levels = 0;
    std::string screenshot;
    std::string window;
    auto* dataDirectoryOption =
        cli.add_option("--data-dir", dataDirectory, "Directory for the save file, settings and logs");
    cli.add_flag("--headless", options.headless, "No window and no sound; fixed 1/60 s frames as fast as possible");
    cli.add_flag("--autoplay", options.autoplay, "A built-in player plays through the same pointer input");
    auto* secondsOption =
        AddNumber(cli, "--seconds", seconds, "Stop after S seconds of game time", 0.0)->type_name("S");
    auto* levelsOption =
        AddWholeNumber(cli, "--levels", levels, "Stop once N hole levels have ended", 1, false)
            ->type_name("N");
    // The minimum is spelled as std::uint32_t because the template deduces Integer from both out
    // and min; a plain 0 would deduce int and fail to compile.
    AddWholeNumber(cli, "--seed", options.seed, "Seed of the game's randomness", std::uint32_t{0})
        ->type_name("N");
    auto* screenshotOption = cli.add_option("--screenshot", screenshot, "Write the last frame as PNG on stop");
    auto* windowOption = cli.add_option("--window", window, "Window size, WxH (default 540x960)");
    // Names outside this list fail the parse, so the later checks can compare the scene with exact
    // strings.
    cli.add_option("--scene", options.scene, "First scene (Gallery and Preview are development scenes)")
        ->check(CLI::IsMember({"Loading", "Hole", "Makeover", "Gallery", "Preview"}));
    AddNumber(cli, "--ad-fill", options.adFill, "Fill rate of the local ad network, 0 to 1", 0.0, 1.0)
        ->type_name("RATE");
    AddNumber(cli, "--ad-latency", options.adLatency, "Seconds the local ad network takes to load an ad", 0.0)
        ->type_name("S");
    AddNumber(cli, "--autoplay-skill", options.autoplaySkill, "How well the built-in player plays, 0 to 1", 0.0,
              1.0)
        ->type_name("S");
    AddNumber(cli, "--autoplay-ads", options.autoplayAds, "Share of ad offers the built-in player takes, 0 to 1",
              0.0, 1.0)
        ->type_name("P");
    cli.add_flag("--trace-events", options.traceEvents, "Write every event raise to standard error");
    ContentOptions content;
    AddContentOptions(cli, content);

    try {
        // Needs the options already added, to look them up, and must come before the parse, which
        // would accept the value given to a flag.
        RefuseValuesGivenToFlags(cli, argc, argv);
        cli.parse(argc, argv);
        if (*windowOption) {
            // The whole text must match, so "540x960px" is refused. At most five digits a side
            // also keeps std::stoi from overflowing.
            static const std::regex size(R"((\d{3,5})x(\d{3,5}))");
            std::smatch match;
            if (!std::regex_match(window, match, size))
                throw CLI::ValidationError("--window", "expected WxH with both sides 200 to 16384, got " + window);
            options.windowWidth = std::stoi(match[1]);
            options.windowHeight = std::stoi(match[2]);
            // The pattern limits digits, not values: "150x960" matches it and is refused here, as
            // is a side of 20000.
            if (options.windowWidth < 200 || options.windowHeight < 200 || options.windowWidth > 16384 ||
                options.windowHeight > 16384)
                throw CLI::ValidationError("--window", "both sides must be 200 to 16384, got " + window);
        }
        // An empty directory once fell back to the player's real data without a word.
        if (*dataDirectoryOption && dataDirectory.empty())
            throw CLI::ValidationError("--data-dir", "must name a directory");
        if (*screenshotOption && screenshot.empty())
            throw CLI::ValidationError("--screenshot", "must name a file");
        // Runs after the parse because it weighs --headless, --autoplay, --scene and both stop
        // options together.
        RequireAnEnd(options, secondsOption->count() > 0, levelsOption->count() > 0);
        ReadContentOptions(content, options);
    } catch (const CLI::CallForHelp& help) {
        // CLI11 derives its help and version requests from ParseError, so these two handlers must
        // stand before the general one, or --help would exit with 2. The request leaves the parse
        // by exception, so "--headless --help" prints the help without reaching RequireAnEnd.
        std::cout << cli.help();
        return ExitCode{0};
    } catch (const CLI::CallForVersion&) {
        // The text is a literal of its own: a new version number must go here and into
        // set_version_flag.
        std::cout << "sinkhole 0.1\n";
        return ExitCode{0};
    } catch (const CLI::ParseError& error) {
        std::cerr << "sinkhole: " << error.what() << "\n\n" << cli.help();
        return ExitCode{2};
    }

    if (*dataDirectoryOption) options.dataDirectory = dataDirectory;
    if (*secondsOption) options.seconds = seconds;
    if (*levelsOption) options.levels = levels;
    if (*screenshotOption) options.screenshot = screenshot;
    return options;
}

}  // namespace app
