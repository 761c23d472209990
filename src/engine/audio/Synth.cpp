#include "engine/audio/Synth.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double TwoPi = 2.0 * std::numbers::pi;

// The correction that removes the aliasing step of a naive saw or square at a phase wrap (PolyBLEP).
double Blep(double phase, double increment) {
    if (phase < increment) {
        const double t = phase / increment;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - increment) {
        const double t = (phase - 1.0) / increment;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Oscillator(Waveform wave, double phase, double increment) {
    switch (wave) {
        case Waveform::Sine:
            return std::sin(TwoPi * phase);
        case Waveform::Triangle:
            return 1.0 - 4.0 * std::abs(phase - 0.5);
        case Waveform::Square: {
            const double shifted = std::fmod(phase + 0.5, 1.0);
            return (phase < 0.5 ? 1.0 : -1.0) + Blep(phase, increment) - Blep(shifted, increment);
        }
        case Waveform::Saw:
            return 2.0 * phase - 1.0 - Blep(phase, increment);
        case Waveform::Noise:
            return 0.0;
    }
    return 0.0;
}

// A small xorshift generator: noise that is the same on every run.
class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed) : state(seed ? seed : 0x9e3779b9u) {}
    double Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<double>(state) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t state;
};

// A state-variable band-pass (the trapezoidal form, stable for any centre below Nyquist), normalised to unity
// gain at its centre. The centre is set at the control rate, the samples run through at the audio rate.
class BandPass {
public:
    void Tune(double centreHz, double octaves, double sampleRate) {
        const double nyquistSafe = std::min(centreHz, sampleRate * 0.45);
        const double g = std::tan(std::numbers::pi * nyquistSafe / sampleRate);
        const double q = std::sqrt(std::exp2(octaves)) / (std::exp2(octaves) - 1.0);
        k = 1.0 / q;
        a1 = 1.0 / (1.0 + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    double Process(double input) {
        const double v3 = input - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0 * v1 - ic1;
        ic2 = 2.0 * v2 - ic2;
        return k * v1;
    }

private:
    double k = 0.0, a1 = 0.0, a2 = 0.0, a3 = 0.0;
    double ic1 = 0.0;
    double ic2 = 0.0;
};

double Envelope(const Tone& tone, double t) {
    if (t < tone.attack) return t / tone.attack;
    const double release = tone.duration - tone.attack;
    if (release <= 0.0) return 0.0;
    const double u = std::clamp((t - tone.attack) / release, 0.0, 1.0);
    return std::pow(1.0 - u, tone.decayCurve);
}

// Pitch and level change slowly next to the waveform: they are worked out every ControlSamples samples
// (0.7 ms) and followed in straight lines between, which spares the per-sample powers and exponentials that
// made long tones (the music's pads) costly, and sounds the same.
constexpr std::size_t ControlSamples = 32;

struct Control {
    double hz;
    double level;
};

Control ControlAt(const Tone& tone, double glide, std::size_t i, std::size_t count, double sampleRate) {
    const double t = static_cast<double>(i) / sampleRate;
    const double u = static_cast<double>(i) / static_cast<double>(count);
    double hz = tone.startHz * std::exp(glide * u);
    if (tone.vibratoSemitones != 0.0f)
        hz *= std::exp2(tone.vibratoSemitones / 12.0 * std::sin(TwoPi * tone.vibratoHz * t));
    return {hz, i >= count ? 0.0 : Envelope(tone, t)};
}

// Adds the tone into mix and returns the samples it wrote. In a loop, the samples past the end wrap to the
// start.
std::size_t AddTone(const Tone& tone, std::uint32_t seed, bool loop, int rate, std::vector<float>& mix) {
    const double sampleRate = rate;
    const auto first = static_cast<std::size_t>(std::lround(tone.start * sampleRate));
    const auto count = static_cast<std::size_t>(std::lround(tone.duration * sampleRate));
    if (mix.empty()) return 0;
    const std::size_t end = loop ? count : std::min(count, mix.size() > first ? mix.size() - first : 0);
    const double glide = std::log(static_cast<double>(tone.endHz) / tone.startHz);
    NoiseSource noise(seed);
    BandPass filter;
    double phase = 0.0;
    for (std::size_t block = 0; block < end; block += ControlSamples) {
        const Control from = ControlAt(tone, glide, block, count, sampleRate);
        const Control to = ControlAt(tone, glide, std::min(block + ControlSamples, count), count, sampleRate);
        if (tone.wave == Waveform::Noise) filter.Tune(from.hz, tone.bandwidth, sampleRate);
        const std::size_t blockEnd = std::min(block + ControlSamples, end);
        for (std::size_t i = block; i < blockEnd; ++i) {
            const double w = static_cast<double>(i - block) / ControlSamples;
            const double hz = from.hz + (to.hz - from.hz) * w;
            const double level = from.level + (to.level - from.level) * w;
            const double increment = std::min(hz / sampleRate, 0.5);
            const double value = tone.wave == Waveform::Noise ? filter.Process(noise.Next())
                                                              : Oscillator(tone.wave, phase, increment);
            mix[(first + i) % mix.size()] += static_cast<float>(value * tone.volume * level);
            phase += increment;
            if (phase >= 1.0) phase -= 1.0;
        }
    }
    return end;
}

}  // namespace

AudioClip Synth::Render(std::string name, const SoundDesign& design) {
    SynthRender render(std::move(name), design);
    while (!render.Done()) render.RenderSome(SIZE_MAX);
    return render.Finish();
}

SynthRender::SynthRender(std::string name, SoundDesign design) : name(std::move(name)), design(std::move(design)) {
    double end = this->design.loopSeconds;
    if (end <= 0.0)
        for (const Tone& tone : this->design.tones) end = std::max(end, static_cast<double>(tone.start + tone.duration));
    mix.assign(static_cast<std::size_t>(std::lround(end * this->design.sampleRate)), 0.0f);
}

void SynthRender::RenderSome(std::size_t sampleBudget) {
    std::size_t written = 0;
    while (!Done() && written < sampleBudget) {
        // Each tone's noise has its own seed, from its place in the design, so slicing changes nothing.
        const auto seed = static_cast<std::uint32_t>(nextTone + 1) * 2654435761u;
        written += AddTone(design.tones[nextTone], seed, design.loopSeconds > 0.0f, design.sampleRate, mix);
        ++nextTone;
    }
}

AudioClip SynthRender::Finish() {
    float loudest = 0.0f;
    for (float sample : mix) loudest = std::max(loudest, std::abs(sample));
    const float gain = loudest > 0.0f ? std::clamp(design.peak, 0.0f, 1.0f) / loudest : 0.0f;
    for (float& sample : mix) sample *= gain;
    return AudioClip(std::move(name), design.sampleRate, std::move(mix));
}

}  // namespace engine
