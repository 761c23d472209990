#pragma once

#include <algorithm>
#include <array>

namespace game {

// The collect sound's climb: each collect of a quick run sounds one step higher up a major scale, the run
// holds at the octave once it gets there, and a collect that comes ResetSeconds or more after the one before
// starts again at the bottom.
class CollectPitchStep {
public:
    static constexpr int Steps = 8;              // the major scale's degrees up to the octave
    static constexpr float ResetSeconds = 1.0f;  // seconds between collects that end a run
    static constexpr std::array<int, Steps> Semitones{0, 2, 4, 5, 7, 9, 11, 12};

    // The step of a collect that comes secondsSincePrevious after one that sounded step `previous`.
    static constexpr int Next(int previous, float secondsSincePrevious) {
        if (!(secondsSincePrevious < ResetSeconds) || previous < 0) return 0;
        return std::min(previous + 1, Steps - 1);
    }
};

}  // namespace game
