#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class Waveform {
    Sine,
    Triangle,
    Square,  // band-limited, so high notes do not alias into whistles
    Saw,     // band-limited
    Noise,   // white noise through a band-pass filter centred on the tone's pitch
};

// One voice of a sound effect: a waveform with a pitch glide and a plucked envelope, placed on the clip's
// timeline. A chord is several tones with the same start; an arpeggio, the same tones with rising starts.
struct Tone {
    Waveform wave = Waveform::Sine;
    float start = 0.0f;      // seconds into the clip, >= 0
    float duration = 0.1f;   // seconds, > 0
    float startHz = 440.0f;  // pitch (noise: band centre) at the start
    float endHz = 440.0f;    // pitch at the end; the glide is exponential, so it sounds even
    float volume = 1.0f;     // relative to the other tones of the clip
    float attack = 0.004f;   // seconds of the linear rise from silence; a few ms avoid a click
    // After the attack the level falls as (1 - u)^decayCurve, u running 0..1 to the tone's end: 1 is a
    // linear fade, 3 and more a struck, percussive decay. Every tone ends at exactly zero.
    float decayCurve = 2.0f;
    float vibratoHz = 0.0f;         // pitch wobble rate
    float vibratoSemitones = 0.0f;  // pitch wobble depth
    float bandwidth = 1.0f;         // noise: the band's width in octaves, > 0
};

// What a clip is made of: its tones, how loud its loudest sample is (0..1, below 1 so that nothing clips),
// which sets how loud the sound is among the others, for a loop its length, and its sample rate.
struct SoundDesign {
    std::vector<Tone> tones;
    float peak = 0.7f;
    // 0: the clip is as long as its last tone. Above 0: a loop of this many seconds, whose tones ringing past
    // its end carry on at its start, so it repeats without a seam.
    float loopSeconds = 0.0f;
    // Hz; the music's soft loops keep nothing above a quarter of the full rate, and take half the memory at
    // half of it.
    int sampleRate = 44100;
};

// Renders tones into a clip. Deterministic: the same tones give the same samples on every run and machine.
class Synth {
public:
    static constexpr int SampleRate = 44100;  // Hz, unless a design says otherwise

    static AudioClip Render(std::string name, const SoundDesign& design);
    static AudioClip Render(std::string name, const std::vector<Tone>& tones, float peak) {
        return Render(std::move(name), SoundDesign{tones, peak});
    }
};

// The same rendering a slice at a time, for a long clip made where one sitting must stay short (a task after
// a frame in the browser): each RenderSome adds whole tones until it has written about sampleBudget samples.
// Slices in any sizes give the same samples as Synth::Render.
class SynthRender {
public:
    SynthRender(std::string name, SoundDesign design);

    bool Done() const { return nextTone == design.tones.size(); }
    void RenderSome(std::size_t sampleBudget);
    // After Done: the clip, scaled to the design's peak.
    AudioClip Finish();

private:
    std::string name;
    SoundDesign design;
    std::vector<float> mix;
    std::size_t nextTone = 0;
};

}  // namespace engine
