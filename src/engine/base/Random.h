#pragma once

#include <cstdint>
#include <random>

namespace engine {

// Seeded randomness for game logic, so a seed and an input log replay a run exactly. The mapping from the
// generator's output to ranges is our own, not the standard distributions, whose results differ by library.
class Random {
public:
    explicit Random(std::uint32_t seed = 0) : generator(seed) {}
    void Seed(std::uint32_t seed) { generator.seed(seed); }

    // A float in the closed range [min, max].
    float Range(float min, float max);
    // An integer in the half-open range [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);

private:
    std::mt19937 generator;
};

}  // namespace engine
