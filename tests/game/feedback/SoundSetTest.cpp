#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "game/feedback/SoundSet.h"

namespace {

// Every clip the game makes is heard (loud enough, not a whisper), never clipped, short, and starts and ends
// at silence, so it neither clicks in nor cuts off.
TEST(SoundSetTest, EveryClipIsAudibleUnclippedShortAndClickFree) {
    std::set<std::string> names;
    for (const engine::AudioClip* clip : game::SoundSet::Get().All()) {
        const std::string& name = clip->Name();
        EXPECT_TRUE(names.insert(name).second) << "two clips named " << name;
        const auto& samples = clip->Samples();
        ASSERT_FALSE(samples.empty()) << name;
        float peak = 0.0f;
        double energy = 0.0;
        for (float sample : samples) {
            peak = std::max(peak, std::abs(sample));
            energy += static_cast<double>(sample) * sample;
        }
        const double rms = std::sqrt(energy / static_cast<double>(samples.size()));
        EXPECT_GT(peak, 0.3f) << name;
        EXPECT_LT(peak, 1.0f) << name;
        EXPECT_GT(rms, 0.02) << name;
        EXPECT_GT(clip->Length(), 0.05f) << name;
        EXPECT_LT(clip->Length(), 3.0f) << name;
        EXPECT_LT(std::abs(samples.front()), 0.05f) << name << " starts with a click";
        EXPECT_LT(std::abs(samples.back()), 0.01f) << name << " ends with a click";
    }
}

}  // namespace
