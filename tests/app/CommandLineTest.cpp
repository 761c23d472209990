/*
 * Checks how command-line arguments become either options for a run or an exit code, and how a run
 * refuses a data directory it cannot use. Most tests pass argument lists through one parsing
 * helper, which returns a variant, so each test asserts which alternative it holds before reading
 * it. Single options are tested for range and defaults, and a table of named rows covers the
 * wording of complaints and the combinations of options that are refused or accepted. The last
 * test skips the parser and hands filled-in options straight to the app. Standard error is
 * captured around refusals, both to keep the test log quiet and to compare the message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"
#include "support/TempDataDirectory.h"

namespace {

// Takes the list by value because it puts a program name in front, the place argv[0] has in a real
// command line, and the caller's row must stay as it was. An empty list therefore reaches the
// parser as one argument, not none.
std::variant<app::AppOptions, app::ExitCode> Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "sinkhole");
    return app::ParseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLineTest, AdOptionsOutsideTheirRangeOrNotFiniteExitWithUsage) {
    // Each row is an option followed by its value, and the failure messages below read both, so a
    // row needs at least two entries. The nan rows matter because NaN compares false with every
    // number: a check such as value < 0 alone would let it through.
    for (const std::vector<const char*>& bad : std::vector<std::vector<const char*>>{
             {"--ad-fill", "1.5"},
             {"--ad-fill", "-0.1"},
             {"--ad-fill", "nan"},
             {"--ad-latency", "-1"},
             {"--ad-latency", "nan"},
             {"--ad-latency", "inf"},
             {"--seconds", "nan"}}) {
        testing::internal::CaptureStderr();
        const auto parsed = Parse(bad);
        // The capture has to end before the assertions. A failing ASSERT leaves the test at once,
        // and GoogleTest allows only one standard error capture at a time, so one left open would
        // break the next.
        testing::internal::GetCapturedStderr();
        ASSERT_TRUE(std::holds_alternative<app::ExitCode>(parsed)) << bad[0] << " " << bad[1];
        EXPECT_EQ(std::get<app::ExitCode>(parsed).code, 2) << bad[0] << " " << bad[1];
    }
}

TEST(CommandLineTest, AdOptionsDefaultToAFullFillAfterOneSecondAndTakeTheirBounds) {
    const auto defaults = Parse({});
    // std::get throws when the variant holds the other alternative, so this stops the test with a
    // plain failure first.
    ASSERT_TRUE(std::holds_alternative<app::AppOptions>(defaults));
    EXPECT_EQ(std::get<app::AppOptions>(defaults).adFill, 1.0);
    EXPECT_EQ(std::get<app::AppOptions>(defaults).adLatency, 1.0);
    EXPECT_EQ(std::get<app::AppOptions>(defaults).scene, "Loading");
    EXPECT_EQ(std::get<app::AppOptions>(defaults).autoplayAds, 1.0) << "the built-in player takes every ad";

    // Zero is the lowest value both options take, and it must be accepted, not treated as unset:
    // the defaults above are 1.0, so a dropped value would show here.
    const auto bounds = Parse({"--ad-fill", "0", "--ad-latency", "0"});
    ASSERT_TRUE(std::holds_alternative<app::AppOptions>(bounds));
    EXPECT_EQ(std::get<app::AppOptions>(bounds).adFill, 0.0);
    EXPECT_EQ(std::get<app::AppOptions>(bounds).adLatency, 0.0);

    // A number may start with its decimal point. Comparing doubles exactly is fine here because
    // 0.25 has an exact binary form.
    const auto share = Parse({"--autoplay-ads", ".25"});
    ASSERT_TRUE(std::holds_alternative<app::AppOptions>(share));
    EXPECT_EQ(std::get<app::AppOptions>(share).autoplayAds, 0.25);
}

struct RunCase {
    const char* name;
    std::vector<const char*> arguments;
    const char* complaint;  // part of the usage message; empty for a command line that parses
};

class CommandLineRunTest : public ::testing::TestWithParam<RunCase> {};

// An empty directory, and a headless run that nobody plays or that has no end, are refused with exit 2 and
// say why, before anything starts.
TEST_P(CommandLineRunTest, RefusesRunsThatCannotWorkOrNeverStop) {
    const RunCase& c = GetParam();
    testing::internal::CaptureStderr();
    const auto parsed = Parse(c.arguments);
    const std::string errors = testing::internal::GetCapturedStderr();
    // Rows that must parse end here. The captured text is printed if the parser refused one after
    // all, which shows its reason.
    if (c.complaint[0] == '\0') {
        EXPECT_TRUE(std::holds_alternative<app::AppOptions>(parsed)) << errors;
        return;
    }
    ASSERT_TRUE(std::holds_alternative<app::ExitCode>(parsed));
    EXPECT_EQ(std::get<app::ExitCode>(parsed).code, 2);
    // Matches a part of the message, so a row can pin down the whole complaint or just its start.
    // For "--levels 2.5" the row asks only for "--levels: expected a whole number", while the row
    // for "--levels 0" also checks the range and the quoted value.
    EXPECT_NE(errors.find(c.complaint), std::string::npos) << errors;
}

// The last argument names each test after its row, as in
// Cases/CommandLineRunTest.RefusesRunsThatCannotWorkOrNeverStop/empty_seed, so names must be
// unique and use only letters, digits and underscores. The --assets-dir rows look at the real file
// system: they count on /no/such/folder being absent, /dev/null being no directory and / holding
// no items.json.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineRunTest,
    ::testing::Values(
        RunCase{"empty_data_dir", {"--data-dir", ""}, "--data-dir: must name a directory"},
        RunCase{"empty_seed", {"--seed", ""}, "--seed: expected a whole number from 0 to 4294967295, got ''"},
        RunCase{"empty_screenshot", {"--screenshot", ""}, "--screenshot: must name a file"},
        RunCase{"hexadecimal_seconds",
                {"--seconds", "0x10"},
                "--seconds: expected a number of at least 0, got '0x10'"},
        RunCase{"octal_looking_seed_is_decimal", {"--seed", "010"}, ""},
        RunCase{"binary_levels",
                {"--levels", "0b11"},
                "--levels: expected a whole number of at least 1, got '0b11'"},
        RunCase{"seconds_beyond_a_double",
                {"--seconds", "1e999"},
                "--seconds: expected a number of at least 0, got '1e999'"},
        RunCase{"latency_beyond_a_double",
                {"--ad-latency", "1e999"},
                "--ad-latency: expected a number of at least 0, got '1e999'"},
        RunCase{"skill_beyond_a_double", {"--autoplay-skill", "-1e999"}, "--autoplay-skill: expected a number from 0 to 1"},
        RunCase{"seconds_with_a_space", {"--seconds", " 5"}, "--seconds: expected a number"},
        RunCase{"levels_as_a_fraction", {"--levels", "2.5"}, "--levels: expected a whole number"},
        RunCase{"no_levels_prints_its_range_plainly",
                {"--levels", "0"},
                "--levels: expected a whole number of at least 1, got '0'"},
        RunCase{"too_many_levels",
                {"--levels", "99999999999"},
                "--levels: expected a whole number of at least 1"},
        RunCase{"negative_seed", {"--seed", "-1"}, "--seed: expected a whole number from 0 to 4294967295"},
        RunCase{"fill_prints_its_range_plainly",
                {"--ad-fill", "1.5"},
                "--ad-fill: expected a number from 0 to 1, got '1.5'"},
        RunCase{"value_given_to_a_flag", {"--headless=yes"}, "--headless: is a flag and takes no value"},
        RunCase{"true_given_to_a_flag", {"--autoplay=true"}, "--autoplay: is a flag and takes no value"},
        RunCase{"decimal_forms_people_type",
                {"--seconds", "1e2", "--ad-fill", ".5", "--ad-latency", "+2.", "--seed", "4294967295"},
                ""},
        RunCase{"headless_levels_without_a_player",
                {"--headless", "--levels", "1"},
                "a headless run has nobody to play its levels"},
        RunCase{"headless_without_an_end", {"--headless", "--autoplay"}, "a headless run never stops"},
        RunCase{"gallery_has_no_levels",
                {"--headless", "--autoplay", "--scene", "Gallery", "--levels", "1"},
                "the Gallery has no levels to end"},
        RunCase{"skill_above_one", {"--autoplay-skill", "1.5"}, "--autoplay-skill"},
        RunCase{"skill_below_zero", {"--autoplay-skill", "-0.1"}, "--autoplay-skill"},
        RunCase{"skill_nan",
                {"--autoplay-skill", "nan"},
                "--autoplay-skill: expected a number from 0 to 1, got 'nan'"},
        RunCase{"skill_empty",
                {"--autoplay-skill", ""},
                "--autoplay-skill: expected a number from 0 to 1, got ''"},
        RunCase{"skill_hex",
                {"--autoplay-skill", "0x0.8"},
                "--autoplay-skill: expected a number from 0 to 1, got '0x0.8'"},
        RunCase{"skill_zero", {"--autoplay-skill", "0"}, ""},
        RunCase{"skill_one", {"--autoplay-skill", "1"}, ""},
        RunCase{"ads_above_one", {"--autoplay-ads", "1.5"}, "--autoplay-ads: expected a number from 0 to 1, got '1.5'"},
        RunCase{"ads_below_zero", {"--autoplay-ads", "-0.1"}, "--autoplay-ads: expected a number from 0 to 1"},
        RunCase{"ads_nan", {"--autoplay-ads", "nan"}, "--autoplay-ads: expected a number from 0 to 1, got 'nan'"},
        RunCase{"ads_zero", {"--autoplay-ads", "0"}, ""},
        RunCase{"ads_one", {"--autoplay-ads", "1"}, ""},
        RunCase{"headless_autoplay_levels", {"--headless", "--autoplay", "--levels", "1"}, ""},
        RunCase{"headless_seconds_alone", {"--headless", "--seconds", "3"}, ""},
        RunCase{"windowed_runs_until_closed", {}, ""},
        RunCase{"empty_assets_dir", {"--assets-dir", ""}, "--assets-dir: must name a directory"},
        RunCase{"missing_assets_dir",
                {"--assets-dir", "/no/such/folder"},
                "--assets-dir: /no/such/folder cannot be played: it does not exist"},
        RunCase{
            "assets_dir_a_file", {"--assets-dir", "/dev/null"}, "cannot be played: it is not a directory"},
        RunCase{
            "assets_dir_without_items", {"--assets-dir", "/"}, "cannot be played: it holds no items.json"},
        RunCase{
            "negative_level", {"--level", "-1"}, "--level: expected a whole number of at least 0, got '-1'"},
        RunCase{"fractional_level", {"--level", "2.5"}, "--level: expected a whole number"},
        RunCase{"empty_level", {"--level", ""}, "--level: expected a whole number of at least 0, got ''"},
        RunCase{"level_zero", {"--level", "0"}, ""},
        RunCase{"level_of_a_later_chapter", {"--level", "38", "--scene", "Hole"}, ""},
        RunCase{"preview_without_its_scene",
                {"--preview", "layout_1.json"},
                "--preview: only the Preview scene shows a file"},
        RunCase{"empty_preview", {"--scene", "Preview", "--preview", ""}, "--preview: must name a file"},
        RunCase{"preview_has_no_levels",
                {"--headless", "--autoplay", "--scene", "Preview", "--levels", "1"},
                "the Preview has no levels to end"},
        RunCase{"preview_of_a_level", {"--scene", "Preview", "--level", "5"}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A data directory that cannot hold the save is refused at once, with the reason, before any scene runs: a
// whole run's progress would otherwise be played and lost.
TEST(CommandLineTest, AnUnusableDataDirectoryExitsWithTwoBeforeAnyScene) {
    testing_support::TempDataDirectory data;
    data.Write("a-file", "not a directory");
    // Three ways to be no directory: a regular file, a device, and a path that runs through a
    // regular file. All three must give the same reason.
    for (const std::string& directory :
         {data.File("a-file").string(), std::string("/dev/null"), (data.File("a-file") / "below").string()}) {
        SCOPED_TRACE(directory);
        app::AppOptions options;
        options.dataDirectory = directory;
        // These options describe a run that could otherwise go ahead, with a player and an end, so
        // the directory is the only ground for refusing it.
        options.headless = true;
        options.autoplay = true;
        options.scene = "Hole";
        options.seconds = 1000.0;
        // Both streams are captured because each proves something: standard output that no summary
        // was printed, standard error that the reason names the directory.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int exitCode = app::RunApp(options);
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // no summary: nothing ran
        EXPECT_EQ(exitCode, 2);
        EXPECT_NE(errors.find("sinkhole: --data-dir " + directory + " cannot be used: it is not a directory"),
                  std::string::npos)
            << errors;
    }
}

}  // namespace
