#include <gtest/gtest.h>

#include "engine/audio/Synth.h"

namespace {

// A clip made a slice at a time is the same, sample for sample, as one made in one go, loop or not; a loop is
// exactly as long as asked, with the tone ringing past its end carried on at its start.
TEST(SynthTest, SlicedRenderingMatchesAndALoopWrapsItsTail) {
    engine::Tone noise;
    noise.wave = engine::Waveform::Noise;
    noise.start = 0.05f;
    noise.duration = 0.1f;
    engine::Tone tail;
    tail.start = 0.15f;
    tail.duration = 0.1f;  // rings 0.05 s past the loop's end
    for (float loopSeconds : {0.0f, 0.2f}) {
        const engine::SoundDesign design{{noise, tail, noise}, 0.7f, loopSeconds};
        const engine::AudioClip whole = engine::Synth::Render("whole", design);
        engine::SynthRender render("sliced", design);
        while (!render.Done()) render.RenderSome(1);
        const engine::AudioClip sliced = render.Finish();
        EXPECT_EQ(sliced.Samples(), whole.Samples()) << loopSeconds;
        if (loopSeconds == 0.0f) continue;
        EXPECT_EQ(whole.Samples().size(), static_cast<std::size_t>(0.2f * engine::Synth::SampleRate));
        EXPECT_NE(whole.Samples()[static_cast<std::size_t>(0.02f * engine::Synth::SampleRate)], 0.0f);
    }
}

}  // namespace
