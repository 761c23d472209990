/*
 * Measures frame time as counter ticks divided by the counter's frequency; Tick and Reset move the
 * starting point that WaitForFrameRate measures from.
 */
#include "engine/platform/FrameClock.h"

#include <SDL.h>

namespace engine {

FrameClock::FrameClock()
    : last(SDL_GetPerformanceCounter()), ticksPerSecond(static_cast<double>(SDL_GetPerformanceFrequency())) {}

double FrameClock::Tick() {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const double seconds = static_cast<double>(now - last) / ticksPerSecond;
    last = now;
    return seconds;
}

void FrameClock::Reset() { last = SDL_GetPerformanceCounter(); }

void FrameClock::WaitForFrameRate(int framesPerSecond) const {
    if (framesPerSecond <= 0) return;
    const double frameSeconds = 1.0 / framesPerSecond;
    // At 60 frames per second with 10 ms used, about 6.67 ms remain; less the spare millisecond,
    // 5.67 is cut to a 5 ms sleep.
    const double remaining = frameSeconds - SecondsSince(last);
    // Sleep whole milliseconds, leaving the last one to the next Tick rather than oversleeping.
    if (remaining > 0.001) SDL_Delay(static_cast<Uint32>((remaining - 0.001) * 1000.0));
}

double FrameClock::SecondsSince(std::uint64_t counter) const {
    return static_cast<double>(SDL_GetPerformanceCounter() - counter) / ticksPerSecond;
}

}  // namespace engine
