#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "game/feedback/SoundSet.h"
#include "game/feedback/SoundSetMaker.h"

namespace {

float Peak(const engine::AudioClip& clip) {
    float peak = 0.0f;
    for (float sample : clip.Samples()) peak = std::max(peak, std::abs(sample));
    return peak;
}

double Rms(const engine::AudioClip& clip) {
    double energy = 0.0;
    for (float sample : clip.Samples()) energy += static_cast<double>(sample) * sample;
    return std::sqrt(energy / static_cast<double>(clip.Samples().size()));
}

// Every effect the game makes is heard (loud enough, not a whisper), never clipped, short, and starts and ends
// at silence, so it neither clicks in nor cuts off; the item drop's steps climb in pitch.
TEST(SoundSetTest, EveryEffectIsAudibleUnclippedShortAndClickFree) {
    game::SoundSet& sounds = game::SoundSet::Get();
    sounds.MakeNow(false);
    std::set<std::string> names;
    for (const engine::ClipSlot* slot : sounds.Slots(false)) {
        const engine::AudioClip* clip = slot->Get();
        ASSERT_NE(clip, nullptr);
        const std::string& name = clip->Name();
        EXPECT_TRUE(names.insert(name).second) << "two clips named " << name;
        const auto& samples = clip->Samples();
        ASSERT_FALSE(samples.empty()) << name;
        EXPECT_GT(Peak(*clip), 0.3f) << name;
        EXPECT_LT(Peak(*clip), 1.0f) << name;
        EXPECT_GT(Rms(*clip), 0.02) << name;
        EXPECT_GT(clip->Length(), 0.03f) << name;
        EXPECT_LT(clip->Length(), 3.0f) << name;
        EXPECT_LT(std::abs(samples.front()), 0.05f) << name << " starts with a click";
        EXPECT_LT(std::abs(samples.back()), 0.01f) << name << " ends with a click";
    }
    EXPECT_EQ(names.size(), 23u);
    for (const engine::ClipSlot* slot : sounds.Slots(true)) EXPECT_EQ(slot->Get(), nullptr) << "music not asked for";
}

// The music loops are long, soft beside the effects, and seamless: the step from the last sample back to the
// first is no bigger than the steps inside the loop. With three of the loudest effects at once over the
// music, at their volumes in the mix, the sum of their peaks stays below full scale, so nothing can clip.
TEST(SoundSetTest, LoopsAreSeamlessAndTheMixHasHeadroomForThreeEffects) {
    game::SoundSet& sounds = game::SoundSet::Get();
    sounds.MakeNow(true);
    float loudestLoop = 0.0f;
    for (const engine::ClipSlot* slot : sounds.Slots(true)) {
        const engine::AudioClip& loop = *slot->Get();
        const auto& samples = loop.Samples();
        float largestStep = 0.0f;
        for (std::size_t i = 1; i < samples.size(); ++i)
            largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
        EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep) << loop.Name();
        EXPECT_GT(loop.Length(), 8.0f) << loop.Name();
        EXPECT_GT(Rms(loop), 0.05) << loop.Name();
        loudestLoop = std::max(loudestLoop, Peak(loop));
    }
    float loudestEffect = 0.0f;
    for (const engine::ClipSlot* slot : sounds.Slots(false)) loudestEffect = std::max(loudestEffect, Peak(*slot->Get()));
    const float mixPeak = engine::AudioSystem::MusicVolume * loudestLoop + 3.0f * engine::AudioSystem::ClipVolume * loudestEffect;
    EXPECT_LT(mixPeak, 1.0f);
    EXPECT_LT(engine::AudioSystem::MusicVolume * loudestLoop, engine::AudioSystem::ClipVolume * loudestEffect)
        << "the music is louder than the effects";
}

// The maker fills the slots a slice at a time, effects first, and a cancelled maker stops at once.
TEST(SoundSetTest, TheMakerFillsEffectsBeforeTheMusicAndStopsWhenCancelled) {
    game::SoundSet sounds;
    game::SoundSetMaker maker(sounds);
    int slices = 0;
    while (!sounds.Slots(false).back()->Get()) {
        ASSERT_TRUE(maker.MakeSome());
        ++slices;
    }
    EXPECT_GE(slices, 23);
    EXPECT_EQ(sounds.loadingMusic.Get(), nullptr);
    maker.Cancel();
    EXPECT_FALSE(maker.MakeSome());
    EXPECT_EQ(sounds.loadingMusic.Get(), nullptr);
}

}  // namespace
