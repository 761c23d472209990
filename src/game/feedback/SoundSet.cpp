#include "game/feedback/SoundSet.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "engine/audio/Synth.h"

namespace game {
namespace {

using engine::Synth;
using engine::Tone;
using engine::Waveform;

// The pitch of a MIDI note number (69 is A4 = 440 Hz).
float Note(int midi) { return 440.0f * std::exp2(static_cast<float>(midi - 69) / 12.0f); }

engine::SoundDesign Design(std::vector<Tone> tones, float peak) { return {std::move(tones), peak}; }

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

// The plop, raised by a number of semitones for its step in a run of collects.
engine::SoundDesign ItemDrop(int semitones) {
    Tone body = Glide(Waveform::Sine, 0.0f, 0.16f, 380.0f, 110.0f, 1.0f, 2.5f);
    body.attack = 0.002f;
    Tone thump = Glide(Waveform::Sine, 0.0f, 0.12f, 160.0f, 70.0f, 0.6f, 3.0f);
    thump.attack = 0.002f;
    engine::SoundDesign design =
        Design({body, thump, Glide(Waveform::Triangle, 0.0f, 0.09f, 760.0f, 300.0f, 0.25f, 3.0f),
                Click(0.0f, 0.03f, 1800.0f, 0.5f)},
               0.55f);
    const float raise = std::exp2(static_cast<float>(semitones) / 12.0f);
    for (Tone& tone : design.tones) {
        tone.startHz *= raise;
        tone.endHz *= raise;
    }
    return design;
}

engine::SoundDesign SizeUp() {
    std::vector<Tone> tones{Glide(Waveform::Sine, 0.0f, 0.08f, 600.0f, 1200.0f, 0.6f, 3.0f),
                            Click(0.0f, 0.02f, 3000.0f, 0.3f)};
    const int arpeggio[] = {72, 76, 79, 84};  // C major, up to the octave
    for (int i = 0; i < 4; ++i) {
        const float start = 0.05f + 0.06f * static_cast<float>(i);
        tones.push_back(Voice(Waveform::Triangle, start, 0.3f, Note(arpeggio[i]), 0.5f, 2.5f));
        tones.push_back(Voice(Waveform::Sine, start, 0.2f, Note(arpeggio[i] + 12), 0.2f, 2.5f));
    }
    return Design(tones, 0.7f);
}

engine::SoundDesign TimerUpgrade() {
    std::vector<Tone> tones{Click(0.0f, 0.025f, 4000.0f, 0.7f),
                            Voice(Waveform::Square, 0.0f, 0.02f, 2000.0f, 0.15f, 4.0f),
                            Click(0.12f, 0.025f, 2500.0f, 0.7f),
                            Voice(Waveform::Square, 0.12f, 0.02f, 1500.0f, 0.15f, 4.0f)};
    AddBell(tones, 0.24f, 0.5f, Note(81), 0.6f);   // A5
    AddBell(tones, 0.30f, 0.45f, Note(88), 0.3f);  // E6, a fifth above
    return Design(tones, 0.7f);
}

engine::SoundDesign SizeUpgrade() {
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
    return Design(tones, 0.7f);
}

engine::SoundDesign SpeedUpgrade() {
    return Design({Glide(Waveform::Square, 0.0f, 0.1f, 400.0f, 1600.0f, 0.25f, 1.5f),
                          Glide(Waveform::Square, 0.1f, 0.1f, 500.0f, 2000.0f, 0.25f, 1.5f),
                          Voice(Waveform::Triangle, 0.21f, 0.32f, Note(81), 0.4f),  // A5
                          Voice(Waveform::Triangle, 0.21f, 0.32f, Note(88), 0.4f),  // E6
                          Voice(Waveform::Sine, 0.21f, 0.25f, Note(93), 0.15f)},    // A6
                         0.65f);
}

engine::SoundDesign CoinsFall() {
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
    return Design(tones, 0.6f);
}

engine::SoundDesign TimeAboutToRunOut() {
    std::vector<Tone> tones;
    const float starts[] = {0.0f, 0.17f, 0.34f};
    const int notes[] = {83, 83, 88};  // B5, B5, then up to E6
    for (int i = 0; i < 3; ++i) {
        tones.push_back(Voice(Waveform::Triangle, starts[i], 0.11f, Note(notes[i]), 1.0f, 1.2f));
        tones.push_back(Voice(Waveform::Sine, starts[i], 0.11f, Note(notes[i] + 12), 0.2f, 1.2f));
    }
    return Design(tones, 0.6f);
}

engine::SoundDesign Revive() {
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
    return Design(tones, 0.7f);
}

engine::SoundDesign MakeoverItemDrop() {
    Tone knock = Glide(Waveform::Sine, 0.0f, 0.09f, 720.0f, 420.0f, 1.0f, 4.0f);
    knock.attack = 0.001f;
    Tone wood = Glide(Waveform::Sine, 0.0f, 0.05f, 1900.0f, 1500.0f, 0.3f, 4.0f);
    wood.attack = 0.001f;
    return Design({knock, wood, Click(0.0f, 0.02f, 2500.0f, 0.5f)}, 0.5f);
}

engine::SoundDesign FurnitureComplete() {
    std::vector<Tone> tones{Voice(Waveform::Triangle, 0.0f, 0.14f, Note(79), 0.5f),         // G5: "ta"
                            Voice(Waveform::Triangle, 0.12f, 0.6f, Note(84), 0.5f, 2.2f),   // C6: "da"
                            Voice(Waveform::Sine, 0.12f, 0.55f, Note(76), 0.25f),           // E5
                            Voice(Waveform::Sine, 0.12f, 0.55f, Note(79), 0.25f),           // G5
                            Voice(Waveform::Sine, 0.14f, 0.3f, Note(96), 0.12f, 3.0f),      // C7 sparkle
                            Voice(Waveform::Sine, 0.2f, 0.3f, Note(100), 0.1f, 3.0f)};      // E7 sparkle
    return Design(tones, 0.7f);
}

engine::SoundDesign RoomComplete() {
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
    return Design(tones, 0.8f);
}

engine::SoundDesign ButtonClick() {
    Tone tock = Glide(Waveform::Sine, 0.0f, 0.045f, 1500.0f, 950.0f, 0.7f, 4.0f);
    tock.attack = 0.001f;
    return Design({tock, Click(0.0f, 0.015f, 4200.0f, 0.35f)}, 0.5f);
}

engine::SoundDesign WinSting() {
    std::vector<Tone> tones;
    const int run[] = {72, 76, 79, 84, 88};  // C5 E5 G5 C6 E6
    for (int i = 0; i < 5; ++i) {
        const float start = 0.065f * static_cast<float>(i);
        tones.push_back(Voice(Waveform::Triangle, start, 0.25f, Note(run[i]), 0.45f, 2.5f));
        tones.push_back(Voice(Waveform::Sine, start, 0.18f, Note(run[i] + 12), 0.12f, 3.0f));
    }
    for (int note : {72, 76, 79, 84}) {  // C major, held and shimmering
        Tone voice = Voice(Waveform::Triangle, 0.34f, 0.9f, Note(note), 0.3f, 1.6f);
        voice.attack = 0.01f;
        voice.vibratoHz = 5.5f;
        voice.vibratoSemitones = 0.1f;
        tones.push_back(voice);
    }
    tones.push_back(Voice(Waveform::Sine, 0.34f, 0.9f, Note(48), 0.35f, 1.6f));  // C3 under it
    AddBell(tones, 0.36f, 0.6f, Note(96), 0.12f);                                // C7 sparkle
    AddBell(tones, 0.46f, 0.5f, Note(100), 0.1f);                                // E7
    return Design(tones, 0.75f);
}

engine::SoundDesign LoseSting() {
    struct Step {
        float start;
        float duration;
        int note;
    };
    // A4, A flat 4, G4, then a long G flat 4 that wobbles as it fades: a gentle "oh no".
    const Step steps[] = {{0.0f, 0.22f, 69}, {0.24f, 0.22f, 68}, {0.48f, 0.22f, 67}, {0.72f, 0.7f, 66}};
    std::vector<Tone> tones;
    for (const Step& step : steps) {
        const bool last = step.duration > 0.5f;
        Tone voice = Glide(Waveform::Triangle, step.start, step.duration, Note(step.note),
                           Note(step.note) * (last ? 0.97f : 0.99f), 0.5f, last ? 1.4f : 1.8f);
        voice.attack = 0.02f;
        if (last) {
            voice.vibratoHz = 6.0f;
            voice.vibratoSemitones = 0.35f;
        }
        tones.push_back(voice);
        Tone reed = voice;
        reed.wave = Waveform::Saw;
        reed.volume = 0.06f;
        tones.push_back(reed);
        tones.push_back(Voice(Waveform::Sine, step.start, step.duration, Note(step.note - 12), 0.2f, 1.8f));
    }
    return Design(tones, 0.6f);
}

// A loop of four bars of four beats, a chord to a bar: a soft pad holding the chord, a bass on beats one and
// three, an arpeggio of eighth notes over it and, for a livelier scene, a light tick on the off-beats.
struct LoopPlan {
    float beatsPerMinute;
    std::array<std::array<int, 3>, 4> chords;  // MIDI notes of each bar's chord, lowest first, around C4
    std::array<int, 4> bass;                   // MIDI note of each bar's bass, around C2
    std::array<int, 8> arpeggio;               // indexes into the chord (3 is its lowest note an octave up)
    int arpeggioOctaves;                       // octaves above the chord the arpeggio plays
    bool ticks;
};

engine::SoundDesign MusicLoop(const LoopPlan& plan) {
    const float beat = 60.0f / plan.beatsPerMinute;
    const float bar = 4.0f * beat;
    std::vector<Tone> tones;
    for (int b = 0; b < 4; ++b) {
        const float barStart = bar * static_cast<float>(b);
        const auto& chord = plan.chords[static_cast<std::size_t>(b)];
        for (int note : chord) {
            // Overlaps the next bar a little, so the chords melt into each other; the last wraps to the start.
            Tone pad = Voice(Waveform::Triangle, barStart, bar + 0.5f, Note(note), 0.16f, 0.8f);
            pad.attack = 0.35f;
            pad.vibratoHz = 4.0f;
            pad.vibratoSemitones = 0.05f;
            tones.push_back(pad);
            tones.push_back(Voice(Waveform::Sine, barStart, bar + 0.5f, Note(note + 12), 0.05f, 0.8f));
        }
        const int root = plan.bass[static_cast<std::size_t>(b)];
        for (int half = 0; half < 2; ++half) {
            const float start = barStart + 2.0f * beat * static_cast<float>(half);
            const int note = half == 0 ? root : root + 7;  // root, then its fifth
            Tone body = Voice(Waveform::Sine, start, beat * 1.9f, Note(note), 0.55f, 1.6f);
            body.attack = 0.012f;
            tones.push_back(body);
            Tone edge = Voice(Waveform::Triangle, start, beat * 1.2f, Note(note + 12), 0.1f, 2.2f);
            edge.attack = 0.012f;
            tones.push_back(edge);
        }
        // The last bar turns the pattern round, so the ear hears the loop come back.
        for (int i = 0; i < 8; ++i) {
            const int index = plan.arpeggio[static_cast<std::size_t>(b == 3 ? 7 - i : i)];
            const int note = (index == 3 ? chord[0] + 12 : chord[static_cast<std::size_t>(index)]) +
                             12 * plan.arpeggioOctaves;
            const float start = barStart + 0.5f * beat * static_cast<float>(i);
            Tone pluck = Voice(Waveform::Sine, start, beat * 0.9f, Note(note), 0.2f, 3.0f);
            pluck.attack = 0.005f;
            tones.push_back(pluck);
            Tone shine = Voice(Waveform::Triangle, start, beat * 0.4f, Note(note), 0.05f, 3.5f);
            shine.attack = 0.005f;
            tones.push_back(shine);
        }
        if (plan.ticks)
            for (int i = 0; i < 4; ++i)
                tones.push_back(Click(barStart + beat * (static_cast<float>(i) + 0.5f), 0.035f, 7500.0f, 0.05f));
    }
    return {std::move(tones), 0.6f, bar * 4.0f, Synth::SampleRate / 2};
}

// Dreamy and slow while the game loads: C, A minor, F, G.
engine::SoundDesign LoadingMusic() {
    return MusicLoop({80.0f,
                      {{{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}},
                      {36, 33, 29, 31},
                      {0, 1, 2, 3, 2, 1, 2, 1},
                      1,
                      false});
}

// Bouncy for the hole: G, E minor, C, D, with the off-beat tick.
engine::SoundDesign HoleMusic() {
    return MusicLoop({96.0f,
                      {{{55, 59, 62}, {52, 55, 59}, {48, 52, 55}, {50, 54, 57}}},
                      {31, 28, 36, 38},
                      {0, 2, 1, 3, 2, 1, 3, 2},
                      1,
                      true});
}

// Warm for the room: F, A minor, B flat, C.
engine::SoundDesign MakeoverMusic() {
    return MusicLoop({84.0f,
                      {{{53, 57, 60}, {57, 60, 64}, {58, 62, 65}, {60, 64, 67}}},
                      {29, 33, 34, 36},
                      {0, 1, 2, 1, 3, 2, 1, 2},
                      1,
                      false});
}

}  // namespace

SoundSet& SoundSet::Get() {
    static SoundSet set;
    return set;
}

std::vector<SoundSet::Recipe> SoundSet::Recipes() {
    std::vector<Recipe> recipes;
    for (int step = 0; step < CollectPitchStep::Steps; ++step)
        recipes.push_back({&itemDrop[static_cast<std::size_t>(step)],
                           step == 0 ? "item_drop" : "item_drop_" + std::to_string(step),
                           ItemDrop(CollectPitchStep::Semitones[static_cast<std::size_t>(step)])});
    recipes.push_back({&sizeUp, "size_up", SizeUp()});
    recipes.push_back({&timerUpgrade, "timer_upgrade", TimerUpgrade()});
    recipes.push_back({&sizeUpgrade, "size_upgrade", SizeUpgrade()});
    recipes.push_back({&speedUpgrade, "speed_upgrade", SpeedUpgrade()});
    recipes.push_back({&coinsFall, "coins_fall", CoinsFall()});
    recipes.push_back({&timeAboutToRunOut, "time_about_to_run_out", TimeAboutToRunOut()});
    recipes.push_back({&revive, "revive", Revive()});
    recipes.push_back({&swoshOn, "swoosh_on", Design(Swoosh(350.0f, 2800.0f, 0.45f, 0.22f), 0.45f)});
    recipes.push_back({&swoshOff, "swoosh_off", Design(Swoosh(2800.0f, 350.0f, 0.4f, 0.05f), 0.4f)});
    recipes.push_back({&winSting, "win_sting", WinSting()});
    recipes.push_back({&loseSting, "lose_sting", LoseSting()});
    recipes.push_back({&makeoverItemDrop, "makeover_item_drop", MakeoverItemDrop()});
    recipes.push_back({&furnitureComplete, "furniture_complete", FurnitureComplete()});
    recipes.push_back({&roomComplete, "room_complete", RoomComplete()});
    recipes.push_back({&buttonClick, "button_click", ButtonClick()});
    recipes.push_back({&loadingMusic, "loading_music", LoadingMusic()});
    recipes.push_back({&holeMusic, "hole_music", HoleMusic()});
    recipes.push_back({&makeoverMusic, "makeover_music", MakeoverMusic()});
    return recipes;
}

void SoundSet::MakeNow(bool withMusic) {
    for (Recipe& recipe : Recipes()) {
        if (recipe.slot->Get() || (!withMusic && recipe.design.loopSeconds > 0.0f)) continue;
        recipe.slot->Fill(engine::Synth::Render(std::move(recipe.name), recipe.design));
    }
}

std::vector<const engine::ClipSlot*> SoundSet::Slots(bool loops) {
    std::vector<const engine::ClipSlot*> slots;
    for (const Recipe& recipe : Recipes())
        if ((recipe.design.loopSeconds > 0.0f) == loops) slots.push_back(recipe.slot);
    return slots;
}

}  // namespace game
