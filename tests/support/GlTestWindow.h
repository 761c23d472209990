#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/Window.h"

namespace testing_support {

// A hidden window with a GL ES 3.0 context, opened once per test suite (the tests set SDL_VIDEODRIVER=offscreen,
// so no display is needed). Tests that need it skip, with a message, where no context can be made.
class GlTestSuite : public ::testing::Test {
protected:
    static constexpr int Size = 128;  // drawable pixels, square

    static void SetUpTestSuite() { window = engine::Window::Open({"sinkhole tests", Size, Size, false}); }
    static void TearDownTestSuite() { window.reset(); }
    void SetUp() override {
        if (!window) GTEST_SKIP() << "no OpenGL ES 3.0 context can be made here";
        window->UpdateScreen();
    }

    static inline std::unique_ptr<engine::Window> window;
};

}  // namespace testing_support
