#pragma once

#include <functional>

#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace testing_support {

// A headless world for tests: step frames with chosen frame times and read the log lines they produced.
class TestWorld {
public:
    explicit TestWorld(std::uint32_t seed = 0) : world(seed) {}

    void StepFrames(int count, float frameSeconds = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) world.Step(frameSeconds);
    }
    // Steps whole frames until at least the given game time has passed.
    void StepSeconds(float seconds, float frameSeconds = 1.0f / 60.0f) {
        const int frames = static_cast<int>(seconds / frameSeconds + 0.5f);
        StepFrames(frames < 1 ? 1 : frames, frameSeconds);
    }
    // Steps until the condition holds or the time runs out; returns whether it held.
    bool StepUntil(const std::function<bool()>& condition, float maxSeconds, float frameSeconds = 1.0f / 60.0f) {
        for (float t = 0; t < maxSeconds; t += frameSeconds) {
            if (condition()) return true;
            world.Step(frameSeconds);
        }
        return condition();
    }

    engine::World world;
    engine::LogCapture log;
};

}  // namespace testing_support
