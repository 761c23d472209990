#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A sound held in memory as mono samples in -1..1 at its own sample rate: what the synthesiser makes and an
// AudioSource plays. Immutable once made. Each clip carries a process-unique id, so the AudioSystem can keep
// its device-format copy without trusting addresses that a later clip might reuse.
class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, std::vector<float> samples);

    const std::string& Name() const { return name; }
    int SampleRate() const { return sampleRate; }
    const std::vector<float>& Samples() const { return samples; }
    // Seconds; 0 for an empty clip or a sample rate that is not positive.
    float Length() const;
    std::uint64_t Id() const { return id; }

private:
    std::string name;
    int sampleRate;
    std::vector<float> samples;
    std::uint64_t id;
};

}  // namespace engine
