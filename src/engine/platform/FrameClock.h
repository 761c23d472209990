#pragma once

#include <cstdint>

namespace engine {

// Real frame time from SDL's monotonic performance counter (never the wall clock, which can jump).
class FrameClock {
public:
    FrameClock();

    // Seconds since the previous Tick (or the construction or last Reset), and starts the next frame.
    double Tick();
    // Forgets the time spent away: call when the game comes back to the foreground so the first frame back is not one huge step.
    void Reset();
    // Sleeps until 1/framesPerSecond has passed since the last Tick: keeps a window whose swap does not wait for
    // the display (an offscreen or unsynchronised driver) from spinning. Does nothing for framesPerSecond <= 0.
    void WaitForFrameRate(int framesPerSecond) const;

private:
    double SecondsSince(std::uint64_t counter) const;

    std::uint64_t last;
    double ticksPerSecond;
};

}  // namespace engine
