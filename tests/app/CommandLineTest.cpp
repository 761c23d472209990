/*
 * Feeds argument lists to the command-line parser and checks which alternative of its result comes
 * back: options to run with, or an exit code. Nothing is launched, so the cases need no data
 * directory or window. Refusals must carry code 2, and the table-driven cases also look for the
 * reason in what was written to stderr.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

// Takes the list by value because it puts a program name in front, where argv[0] belongs; the
// caller's list stays as it was. The array has no null after its last entry, so the count alone
// marks its end.
std::variant<app::AppOptions, app::ExitCode> Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "sinkhole");
    return app::ParseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

// NaN needs cases of its own: every ordered comparison with it is false, so a check written as
// "below 0 or above 1" would let it through.
TEST(CommandLineTest, AdOptionsOutsideTheirRangeOrNotFiniteExitWithUsage) {
    for (const std::vector<const char*>& bad : std::vector<std::vector<const char*>>{
             {"--ad-fill", "1.5"},
             {"--ad-fill", "-0.1"},
             {"--ad-fill", "nan"},
             {"--ad-latency", "-1"},
             {"--ad-latency", "nan"},
             {"--ad-latency", "inf"},
             {"--seconds", "nan"}}) {
        // Keeps the expected usage text out of the test log. Each capture must be ended before the
        // next begins, hence the discarded result below.
        testing::internal::CaptureStderr();
        const auto parsed = Parse(bad);
        testing::internal::GetCapturedStderr();
        ASSERT_TRUE(std::holds_alternative<app::ExitCode>(parsed)) << bad[0] << " " << bad[1];
        EXPECT_EQ(std::get<app::ExitCode>(parsed).code, 2) << bad[0] << " " << bad[1];
    }
}

TEST(CommandLineTest, AdOptionsDefaultToAFullFillAfterOneSecondAndTakeTheirBounds) {
    const auto defaults = Parse({});
    ASSERT_TRUE(std::holds_alternative<app::AppOptions>(defaults));
    EXPECT_EQ(std::get<app::AppOptions>(defaults).adFill, 1.0);
    EXPECT_EQ(std::get<app::AppOptions>(defaults).adLatency, 1.0);
    EXPECT_EQ(std::get<app::AppOptions>(defaults).scene, "Loading");

    // Zero is the lowest accepted value of both options, so the range check must include its
    // bound.
    const auto bounds = Parse({"--ad-fill", "0", "--ad-latency", "0"});
    ASSERT_TRUE(std::holds_alternative<app::AppOptions>(bounds));
    EXPECT_EQ(std::get<app::AppOptions>(bounds).adFill, 0.0);
    EXPECT_EQ(std::get<app::AppOptions>(bounds).adLatency, 0.0);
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
    if (c.complaint[0] == '\0') {
        EXPECT_TRUE(std::holds_alternative<app::AppOptions>(parsed)) << errors;
        return;
    }
    // Stops the test here on a wrong alternative, since std::get would throw on it.
    ASSERT_TRUE(std::holds_alternative<app::ExitCode>(parsed));
    EXPECT_EQ(std::get<app::ExitCode>(parsed).code, 2);
    EXPECT_NE(errors.find(c.complaint), std::string::npos) << errors;
}

// Several rows differ in one detail to pin down the rule: one level with autoplay parses, yet is
// refused without a player or in the Gallery. A time limit alone is enough for a headless run, and
// a windowed one needs no end. The hexadecimal 0x0.8 equals 0.5, which is within range, so it is
// the notation that gets refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineRunTest,
    ::testing::Values(
        RunCase{"empty_data_dir", {"--data-dir", ""}, "--data-dir: must name a directory"},
        RunCase{"headless_levels_without_a_player",
                {"--headless", "--levels", "1"},
                "a headless run has nobody to play its levels"},
        RunCase{"headless_without_an_end", {"--headless", "--autoplay"}, "a headless run never stops"},
        RunCase{"gallery_has_no_levels",
                {"--headless", "--autoplay", "--scene", "Gallery", "--levels", "1"},
                "the Gallery has no levels to end"},
        RunCase{"skill_above_one", {"--autoplay-skill", "1.5"}, "--autoplay-skill"},
        RunCase{"skill_below_zero", {"--autoplay-skill", "-0.1"}, "--autoplay-skill"},
        RunCase{"skill_nan", {"--autoplay-skill", "nan"}, "expected a decimal number, got 'nan'"},
        RunCase{"skill_empty", {"--autoplay-skill", ""}, "expected a decimal number, got ''"},
        RunCase{"skill_hex", {"--autoplay-skill", "0x0.8"}, "expected a decimal number, got '0x0.8'"},
        RunCase{"skill_zero", {"--autoplay-skill", "0"}, ""},
        RunCase{"skill_one", {"--autoplay-skill", "1"}, ""},
        RunCase{"headless_autoplay_levels", {"--headless", "--autoplay", "--levels", "1"}, ""},
        RunCase{"headless_seconds_alone", {"--headless", "--seconds", "3"}, ""},
        RunCase{"windowed_runs_until_closed", {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
