#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::variant<app::AppOptions, app::ExitCode> Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "sinkhole");
    return app::ParseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLineTest, AdOptionsOutsideTheirRangeOrNotFiniteExitWithUsage) {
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

    const auto bounds = Parse({"--ad-fill", "0", "--ad-latency", "0"});
    ASSERT_TRUE(std::holds_alternative<app::AppOptions>(bounds));
    EXPECT_EQ(std::get<app::AppOptions>(bounds).adFill, 0.0);
    EXPECT_EQ(std::get<app::AppOptions>(bounds).adLatency, 0.0);
}

}  // namespace
