#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "app/CommandLine.h"

namespace {

struct CommandLineCase {
    const char* name;
    std::vector<const char*> arguments;
    int exitCode;           // 2 for a refused command line, -1 for one that parses
    const char* complaint;  // part of the usage message when refused
};

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

// NaN passes every range check, since it compares false with everything, and an endless or unattended
// headless run never stops: each must be refused with exit 2 and say why, before anything starts.
TEST_P(CommandLineTest, RefusesRunsThatCannotWorkOrNeverStop) {
    const CommandLineCase& c = GetParam();
    std::vector<const char*> argv{"sinkhole"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    const auto parsed = app::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    const std::string errors = testing::internal::GetCapturedStderr();
    testing::internal::GetCapturedStdout();
    if (c.exitCode < 0) {
        EXPECT_TRUE(std::holds_alternative<app::AppOptions>(parsed)) << errors;
        return;
    }
    ASSERT_TRUE(std::holds_alternative<app::ExitCode>(parsed));
    EXPECT_EQ(std::get<app::ExitCode>(parsed).code, c.exitCode);
    EXPECT_NE(errors.find(c.complaint), std::string::npos) << errors;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineTest,
    ::testing::Values(
        CommandLineCase{
            "seconds_nan", {"--headless", "--seconds", "nan"}, 2, "--seconds: must be a finite number"},
        CommandLineCase{"seconds_infinite", {"--headless", "--seconds", "inf"}, 2, "--seconds"},
        CommandLineCase{"ad_fill_nan", {"--ad-fill", "nan"}, 2, "--ad-fill: must be a finite number"},
        CommandLineCase{
            "ad_latency_nan", {"--ad-latency", "nan"}, 2, "--ad-latency: must be a finite number"},
        CommandLineCase{"empty_data_dir", {"--data-dir", ""}, 2, "--data-dir: must name a directory"},
        CommandLineCase{"headless_levels_without_a_player",
                        {"--headless", "--levels", "1"},
                        2,
                        "a headless run has nobody to play its levels"},
        CommandLineCase{
            "headless_without_an_end", {"--headless", "--autoplay"}, 2, "a headless run never stops"},
        CommandLineCase{"gallery_has_no_levels",
                        {"--headless", "--autoplay", "--scene", "Gallery", "--levels", "1"},
                        2,
                        "the Gallery has no levels to end"},
        CommandLineCase{"headless_autoplay_levels", {"--headless", "--autoplay", "--levels", "1"}, -1, ""},
        CommandLineCase{"headless_seconds_alone", {"--headless", "--seconds", "3"}, -1, ""},
        CommandLineCase{"windowed_runs_until_closed", {}, -1, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
