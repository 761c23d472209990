/*
 * Covers what an assert does in each case: a condition that holds yields true and logs nothing, a
 * failure in a shipped build is logged once per site, and a failure in a build that aborts ends
 * the process with the reason.
 */
#include <gtest/gtest.h>

#include "engine/base/Assert.h"
#include "engine/base/Log.h"

namespace {

using engine::AssertFailure;
using engine::AssertSite;
using engine::LogLevel;

TEST(AssertTest, HoldingConditionPassesSilently) {
    engine::LogCapture log;
    int value = 3;
    EXPECT_TRUE(SINKHOLE_ASSERT(value == 3, "value is three"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST(AssertTest, ShippedBuildLogsEachFailingSiteOnceAndGoesOn) {
    engine::LogCapture log;
    // Sites made by hand and a failure mode passed explicitly let this run in any build, whatever
    // its own mode.
    const AssertSite body{"body != nullptr", "a collider needs its body", "Collider.cpp", 40};
    const AssertSite mesh{"mesh != nullptr", "the floor is a mesh", "Floor.cpp", 12};

    // Three reports from one site give one line, and the other site still gets its own, hence two
    // lines in all.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(engine::ReportAssertFailure(body, AssertFailure::LogOnceAndGoOn));
    EXPECT_FALSE(engine::ReportAssertFailure(mesh, AssertFailure::LogOnceAndGoOn));

    EXPECT_EQ(log.Count(LogLevel::Error,
                        "assert failed: a collider needs its body (body != nullptr) at Collider.cpp:40"),
              1);
    EXPECT_EQ(log.Count(LogLevel::Error, "assert failed: the floor is a mesh (mesh != nullptr) at Floor.cpp:12"),
              1);
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(AssertDeathTest, FailedAssertStopsTheDevBuildAndSaysWhy) {
    if (engine::BuildAssertFailure != AssertFailure::Abort) GTEST_SKIP() << "this build logs and goes on";
    // This style runs the test binary afresh for the child process instead of going on from a
    // plain fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int* body = nullptr;
    // The expected text is a regular expression, so brackets and dots are escaped, and .* accepts
    // any path before the file name.
    EXPECT_DEATH(SINKHOLE_ASSERT(body != nullptr, "a collider needs its body"),
                 "assert failed: a collider needs its body \\(body != nullptr\\) at .*AssertTest\\.cpp");
}

}  // namespace
