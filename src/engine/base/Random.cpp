/*
 * Maps raw 32-bit generator output to ranges, using one draw per call, or none when an integer
 * range is empty.
 */
#include "engine/base/Random.h"

namespace engine {

float Random::Range(float min, float max) {
    const double unit = static_cast<double>(generator()) / static_cast<double>(std::mt19937::max());
    return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened to 64 bits because a span such as -2000000000 to 2000000000 does not fit an int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(generator() % span));
}

}  // namespace engine
