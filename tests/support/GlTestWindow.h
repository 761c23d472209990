#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string_view>

#include "engine/platform/Window.h"

namespace testing_support {

// A hidden window with a GL ES 3.0 context, opened once per test suite (the tests set SDL_VIDEODRIVER=offscreen,
// so no display is needed). Tests that need it skip, with a message, where no context can be made, unless
// SINKHOLE_REQUIRE_GL=1 says the machine must have one (CI): then they fail, so a run without GL never passes
// in silence.
class GlTestSuite : public ::testing::Test {
protected:
    static constexpr int Size = 128;  // drawable pixels, square

    static void SetUpTestSuite() { window = engine::Window::Open({"sinkhole tests", Size, Size, false}); }
    static void TearDownTestSuite() { window.reset(); }
    void SetUp() override {
        if (!window) {
            if (GlRequired())
                FAIL() << "no OpenGL ES 3.0 context can be made here, and SINKHOLE_REQUIRE_GL=1";
            GTEST_SKIP() << "no OpenGL ES 3.0 context can be made here";
        }
        window->UpdateScreen();
    }

    static bool GlRequired() {
        const char* required = std::getenv("SINKHOLE_REQUIRE_GL");
        return required && std::string_view(required) == "1";
    }

    static inline std::unique_ptr<engine::Window> window;
};

}  // namespace testing_support
