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

// Renders tones into a clip. Deterministic: the same tones give the same samples on every run and machine.
class Synth {
public:
    static constexpr int SampleRate = 44100;  // Hz

    // The clip is as long as its last tone; its loudest sample is scaled to peak (0..1, below 1 so that
    // nothing clips), which sets how loud the sound is among the others.
    static AudioClip Render(std::string name, const std::vector<Tone>& tones, float peak);
};

}  // namespace engine
