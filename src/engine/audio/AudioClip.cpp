/*
 * Builds clips with distinct ids, drawn from an atomic counter so that clips made on different
 * threads never share one, and works out their length.
 */
#include "engine/audio/AudioClip.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<std::uint64_t> nextClipId{1};

}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name(std::move(name)), sampleRate(sampleRate), samples(std::move(samples)), id(nextClipId++) {}

float AudioClip::Length() const {
    // A rate of zero or less gives length 0 instead of a bad division; 22050 samples at 44100 give
    // 0.5 seconds.
    if (sampleRate <= 0) return 0.0f;
    return static_cast<float>(static_cast<double>(samples.size()) / sampleRate);
}

}  // namespace engine
