#include "game/feedback/SoundSet.h"

#include <cmath>

#include "engine/audio/Synth.h"

namespace game {
namespace {

using engine::Synth;
using engine::Tone;
using engine::Waveform;

// The pitch of a MIDI note number (69 is A4 = 440 Hz).
float Note(int midi) { return 440.0f * std::exp2(static_cast<float>(midi - 69) / 12.0f); }

Tone Voice(Waveform wave, float start, float duration, float hz, float volume, float decayCurve = 2.0f) {
    Tone tone;
    tone.wave = wave;
    tone.start = start;
    tone.duration = duration;
    tone.startHz = hz;
    tone.endHz = hz;
    tone.volume = volume;
    tone.decayCurve = decayCurve;
    return tone;
}

Tone Glide(Waveform wave, float start, float duration, float fromHz, float toHz, float volume,
           float decayCurve = 2.0f) {
    Tone tone = Voice(wave, start, duration, fromHz, volume, decayCurve);
    tone.endHz = toHz;
    return tone;
}

// A short burst of band-passed noise: the click of a strike, the tick of a clock.
Tone Click(float start, float duration, float hz, float volume) {
    Tone tone = Voice(Waveform::Noise, start, duration, hz, volume, 3.0f);
    tone.attack = 0.001f;
    return tone;
}

// A struck metal sound: a sine with two quicker, inharmonic overtones.
void AddBell(std::vector<Tone>& tones, float start, float duration, float hz, float volume) {
    tones.push_back(Voice(Waveform::Sine, start, duration, hz, volume, 2.5f));
    tones.push_back(Voice(Waveform::Sine, start, duration * 0.45f, hz * 2.76f, volume * 0.3f, 3.0f));
    tones.push_back(Voice(Waveform::Sine, start, duration * 0.25f, hz * 5.4f, volume * 0.12f, 3.0f));
    for (auto it = tones.end() - 3; it != tones.end(); ++it) it->attack = 0.001f;
}

// Air: noise whose band sweeps with the glide, a wide low layer and a thin bright one.
std::vector<Tone> Swoosh(float fromHz, float toHz, float duration, float attack) {
    Tone body = Glide(Waveform::Noise, 0.0f, duration, fromHz, toHz, 1.0f, 1.6f);
    body.bandwidth = 1.5f;
    body.attack = attack;
    Tone air = Glide(Waveform::Noise, 0.0f, duration, fromHz * 2.0f, toHz * 2.0f, 0.4f, 1.6f);
    air.attack = attack;
    return {body, air};
}

engine::AudioClip ItemDrop() {
    Tone body = Glide(Waveform::Sine, 0.0f, 0.16f, 380.0f, 110.0f, 1.0f, 2.5f);
    body.attack = 0.002f;
    Tone thump = Glide(Waveform::Sine, 0.0f, 0.12f, 160.0f, 70.0f, 0.6f, 3.0f);
    thump.attack = 0.002f;
    return Synth::Render("item_drop",
                         {body, thump, Glide(Waveform::Triangle, 0.0f, 0.09f, 760.0f, 300.0f, 0.25f, 3.0f),
                          Click(0.0f, 0.03f, 1800.0f, 0.5f)},
                         0.55f);
}

engine::AudioClip SizeUp() {
    std::vector<Tone> tones{Glide(Waveform::Sine, 0.0f, 0.08f, 600.0f, 1200.0f, 0.6f, 3.0f),
                            Click(0.0f, 0.02f, 3000.0f, 0.3f)};
    const int arpeggio[] = {72, 76, 79, 84};  // C major, up to the octave
    for (int i = 0; i < 4; ++i) {
        const float start = 0.05f + 0.06f * static_cast<float>(i);
        tones.push_back(Voice(Waveform::Triangle, start, 0.3f, Note(arpeggio[i]), 0.5f, 2.5f));
        tones.push_back(Voice(Waveform::Sine, start, 0.2f, Note(arpeggio[i] + 12), 0.2f, 2.5f));
    }
    return Synth::Render("size_up", tones, 0.7f);
}

engine::AudioClip TimerUpgrade() {
    std::vector<Tone> tones{Click(0.0f, 0.025f, 4000.0f, 0.7f),
                            Voice(Waveform::Square, 0.0f, 0.02f, 2000.0f, 0.15f, 4.0f),
                            Click(0.12f, 0.025f, 2500.0f, 0.7f),
                            Voice(Waveform::Square, 0.12f, 0.02f, 1500.0f, 0.15f, 4.0f)};
    AddBell(tones, 0.24f, 0.5f, Note(81), 0.6f);   // A5
    AddBell(tones, 0.30f, 0.45f, Note(88), 0.3f);  // E6, a fifth above
    return Synth::Render("timer_upgrade", tones, 0.7f);
}

engine::AudioClip SizeUpgrade() {
    Tone swell = Glide(Waveform::Triangle, 0.0f, 0.35f, 110.0f, 330.0f, 0.6f, 1.5f);
    swell.attack = 0.15f;
    Tone sub = Glide(Waveform::Sine, 0.0f, 0.35f, 55.0f, 165.0f, 0.4f, 1.5f);
    sub.attack = 0.15f;
    std::vector<Tone> tones{swell, sub};
    for (int note : {67, 71, 74}) {  // G major
        Tone voice = Voice(Waveform::Triangle, 0.3f, 0.4f, Note(note), 0.35f);
        voice.vibratoHz = 5.0f;
        voice.vibratoSemitones = 0.1f;
        tones.push_back(voice);
    }
    return Synth::Render("size_upgrade", tones, 0.7f);
}

engine::AudioClip SpeedUpgrade() {
    return Synth::Render("speed_upgrade",
                         {Glide(Waveform::Square, 0.0f, 0.1f, 400.0f, 1600.0f, 0.25f, 1.5f),
                          Glide(Waveform::Square, 0.1f, 0.1f, 500.0f, 2000.0f, 0.25f, 1.5f),
                          Voice(Waveform::Triangle, 0.21f, 0.32f, Note(81), 0.4f),  // A5
                          Voice(Waveform::Triangle, 0.21f, 0.32f, Note(88), 0.4f),  // E6
                          Voice(Waveform::Sine, 0.21f, 0.25f, Note(93), 0.15f)},    // A6
                         0.65f);
}

engine::AudioClip CoinsFall() {
    struct Coin {
        float start;
        int note;
    };
    // E major's bright notes, in an order that never repeats a pitch twice running, each coin a little softer.
    const Coin coins[] = {{0.0f, 88},  {0.07f, 92}, {0.13f, 95}, {0.2f, 100}, {0.26f, 95},
                          {0.33f, 92}, {0.41f, 100}, {0.48f, 95}, {0.56f, 88}, {0.65f, 92}};
    std::vector<Tone> tones;
    float volume = 1.0f;
    for (const Coin& coin : coins) {
        AddBell(tones, coin.start, 0.22f, Note(coin.note), volume);
        tones.push_back(Click(coin.start, 0.01f, 6000.0f, 0.2f * volume));
        volume *= 0.95f;
    }
    return Synth::Render("coins_fall", tones, 0.6f);
}

engine::AudioClip TimeAboutToRunOut() {
    std::vector<Tone> tones;
    const float starts[] = {0.0f, 0.17f, 0.34f};
    const int notes[] = {83, 83, 88};  // B5, B5, then up to E6
    for (int i = 0; i < 3; ++i) {
        tones.push_back(Voice(Waveform::Triangle, starts[i], 0.11f, Note(notes[i]), 1.0f, 1.2f));
        tones.push_back(Voice(Waveform::Sine, starts[i], 0.11f, Note(notes[i] + 12), 0.2f, 1.2f));
    }
    return Synth::Render("time_about_to_run_out", tones, 0.6f);
}

engine::AudioClip Revive() {
    std::vector<Tone> tones;
    const int arpeggio[] = {60, 64, 67, 72, 76};  // C major climbing from C4
    for (int i = 0; i < 5; ++i) {
        Tone voice = Voice(Waveform::Triangle, 0.07f * static_cast<float>(i), 0.65f, Note(arpeggio[i]), 0.35f, 1.8f);
        voice.vibratoHz = 5.5f;
        voice.vibratoSemitones = 0.08f;
        tones.push_back(voice);
    }
    Tone rush = Glide(Waveform::Noise, 0.0f, 0.35f, 800.0f, 3000.0f, 0.15f, 1.5f);
    rush.attack = 0.15f;
    tones.push_back(rush);
    tones.push_back(Glide(Waveform::Sine, 0.3f, 0.4f, 600.0f, 1200.0f, 0.1f));
    return Synth::Render("revive", tones, 0.7f);
}

engine::AudioClip MakeoverItemDrop() {
    Tone knock = Glide(Waveform::Sine, 0.0f, 0.09f, 720.0f, 420.0f, 1.0f, 4.0f);
    knock.attack = 0.001f;
    Tone wood = Glide(Waveform::Sine, 0.0f, 0.05f, 1900.0f, 1500.0f, 0.3f, 4.0f);
    wood.attack = 0.001f;
    return Synth::Render("makeover_item_drop", {knock, wood, Click(0.0f, 0.02f, 2500.0f, 0.5f)}, 0.5f);
}

engine::AudioClip FurnitureComplete() {
    std::vector<Tone> tones{Voice(Waveform::Triangle, 0.0f, 0.14f, Note(79), 0.5f),         // G5: "ta"
                            Voice(Waveform::Triangle, 0.12f, 0.6f, Note(84), 0.5f, 2.2f),   // C6: "da"
                            Voice(Waveform::Sine, 0.12f, 0.55f, Note(76), 0.25f),           // E5
                            Voice(Waveform::Sine, 0.12f, 0.55f, Note(79), 0.25f),           // G5
                            Voice(Waveform::Sine, 0.14f, 0.3f, Note(96), 0.12f, 3.0f),      // C7 sparkle
                            Voice(Waveform::Sine, 0.2f, 0.3f, Note(100), 0.1f, 3.0f)};      // E7 sparkle
    return Synth::Render("furniture_complete", tones, 0.7f);
}

engine::AudioClip RoomComplete() {
    struct Step {
        float start;
        float duration;
        int note;
    };
    // G4 C5 E5 G5, a step back to E5, then the chord.
    const Step fanfare[] = {{0.0f, 0.12f, 67}, {0.12f, 0.12f, 72}, {0.24f, 0.12f, 76},
                            {0.36f, 0.25f, 79}, {0.58f, 0.12f, 76}};
    std::vector<Tone> tones;
    for (const Step& step : fanfare) {
        tones.push_back(Voice(Waveform::Triangle, step.start, step.duration, Note(step.note), 0.45f, 1.5f));
        tones.push_back(Voice(Waveform::Square, step.start, step.duration, Note(step.note), 0.06f, 1.5f));
    }
    for (int note : {72, 76, 79, 84}) {  // C major, held
        Tone voice = Voice(Waveform::Triangle, 0.7f, 1.0f, Note(note), 0.3f, 1.8f);
        voice.vibratoHz = 5.0f;
        voice.vibratoSemitones = 0.12f;
        tones.push_back(voice);
        tones.push_back(Voice(Waveform::Square, 0.7f, 0.8f, Note(note), 0.05f, 2.0f));
    }
    tones.push_back(Voice(Waveform::Sine, 0.75f, 0.35f, Note(96), 0.1f, 3.0f));   // C7
    tones.push_back(Voice(Waveform::Sine, 0.85f, 0.35f, Note(103), 0.1f, 3.0f));  // G7
    tones.push_back(Voice(Waveform::Sine, 0.95f, 0.35f, Note(100), 0.1f, 3.0f));  // E7
    return Synth::Render("room_complete", tones, 0.8f);
}

}  // namespace

SoundSet::SoundSet()
    : itemDrop(ItemDrop()),
      sizeUp(SizeUp()),
      timerUpgrade(TimerUpgrade()),
      sizeUpgrade(SizeUpgrade()),
      speedUpgrade(SpeedUpgrade()),
      coinsFall(CoinsFall()),
      timeAboutToRunOut(TimeAboutToRunOut()),
      revive(Revive()),
      swoshOn(Synth::Render("swoosh_on", Swoosh(350.0f, 2800.0f, 0.45f, 0.22f), 0.45f)),
      swoshOff(Synth::Render("swoosh_off", Swoosh(2800.0f, 350.0f, 0.4f, 0.05f), 0.4f)),
      makeoverItemDrop(MakeoverItemDrop()),
      furnitureComplete(FurnitureComplete()),
      roomComplete(RoomComplete()) {}

const SoundSet& SoundSet::Get() {
    static const SoundSet set;
    return set;
}

std::vector<const engine::AudioClip*> SoundSet::All() const {
    return {&itemDrop,  &sizeUp,  &timerUpgrade, &sizeUpgrade,      &speedUpgrade,      &coinsFall,   &timeAboutToRunOut,
            &revive,    &swoshOn, &swoshOff,     &makeoverItemDrop, &furnitureComplete, &roomComplete};
}

}  // namespace game
