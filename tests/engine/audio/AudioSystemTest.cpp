#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/AppLifecycle.h"
#include "support/TestWorld.h"

namespace {

using engine::AppLifecycle;
using engine::AudioSystem;

// Sets SDL_AUDIODRIVER for one test and puts the old value back.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) previous = old;
        ::setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (previous)
            ::setenv("SDL_AUDIODRIVER", previous->c_str(), 1);
        else
            ::unsetenv("SDL_AUDIODRIVER");
    }
    AudioDriver(const AudioDriver&) = delete;
    AudioDriver& operator=(const AudioDriver&) = delete;

private:
    std::optional<std::string> previous;
};

engine::AudioClip Beep(const char* name) { return engine::AudioClip(name, 8000, std::vector<float>(800, 0.25f)); }

// Without a device every request is still recorded, with its game time, and nothing is logged; a device that
// cannot open (a driver that does not exist) is reported once however often it is asked for.
TEST(AudioSystemTest, SilentOrWithoutADeviceItRecordsEveryPlay) {
    const struct {
        const char* driver;  // null: the device is never opened, as in a headless run
        int warnings;
    } cases[] = {{nullptr, 0}, {"no-such-driver", 1}};
    for (const auto& c : cases) {
        std::optional<AudioDriver> driver;
        if (c.driver) driver.emplace(c.driver);
        testing_support::TestWorld test;
        auto& audio = test.world.AddSystem<AudioSystem>(test.world);
        if (c.driver) {
            EXPECT_FALSE(audio.OpenDevice());
            EXPECT_FALSE(audio.OpenDevice());
        }
        const engine::AudioClip drop = Beep("drop");
        const engine::AudioClip pop = Beep("pop");
        auto& source = test.world.CreateObject("Voice").AddComponent<engine::AudioSource>();
        test.StepFrames(1);
        source.PlayOneShot(&drop);
        test.StepFrames(30);
        source.PlayOneShot(&pop);
        source.PlayOneShot(nullptr);

        ASSERT_EQ(audio.RecentPlays().size(), 2u);
        EXPECT_EQ(audio.RecentPlays()[0].clip, "drop");
        EXPECT_EQ(audio.RecentPlays()[1].clip, "pop");
        EXPECT_NEAR(audio.RecentPlays()[1].time - audio.RecentPlays()[0].time, 0.5, 1e-6);
        EXPECT_FALSE(audio.HasDevice());
        int warnings = 0;
        for (const auto& line : test.log.Lines())
            if (line.level == engine::LogLevel::Warning) ++warnings;
        EXPECT_EQ(warnings, c.warnings) << (c.driver ? c.driver : "never opened");
    }
}

// With a device, many one-shots at once all start on their own channels: the clip is converted for the
// device once and a play beyond the mixing channels is dropped without a fault.
TEST(AudioSystemTest, ADeviceMixesManyOneShots) {
    AudioDriver driver("dummy");
    testing_support::TestWorld test;
    auto& audio = test.world.AddSystem<AudioSystem>(test.world);
    if (!audio.OpenDevice()) GTEST_SKIP() << "no dummy audio device here";
    const engine::AudioClip drop = Beep("drop");
    for (int i = 0; i < AudioSystem::Channels + 8; ++i) audio.Play(drop);
    EXPECT_EQ(audio.RecentPlays().size(), static_cast<std::size_t>(AudioSystem::Channels + 8));
    EXPECT_TRUE(test.log.Lines().empty()) << test.log.Lines().front().text;
}

// In the background the output is paused and silent at once, and stays so while frames step by nothing (the
// frame loop holds game time there); back in front it fades in over FocusFadeSeconds of real time. The master
// volume scales it and is kept within 0..1.
TEST(AudioSystemTest, OutputPausesInTheBackgroundFadesInOnReturnAndFollowsTheMasterVolume) {
    testing_support::TestWorld test;
    auto& audio = test.world.AddSystem<AudioSystem>(test.world);
    const int fadeFrames = static_cast<int>(AudioSystem::FocusFadeSeconds * 60.0f);

    AppLifecycle::Report(AppLifecycle::State::Background);
    test.world.Step(0.0f);
    EXPECT_TRUE(audio.Paused());
    EXPECT_EQ(audio.OutputVolume(), 0.0f);
    for (int i = 0; i < fadeFrames; ++i) test.world.Step(0.0f);
    EXPECT_EQ(audio.OutputVolume(), 0.0f);

    AppLifecycle::Report(AppLifecycle::State::Foreground);
    test.StepFrames(fadeFrames / 2);
    EXPECT_FALSE(audio.Paused());
    EXPECT_GT(audio.FocusFade(), 0.3f);
    EXPECT_LT(audio.FocusFade(), 0.7f);
    test.StepFrames(fadeFrames);
    EXPECT_EQ(audio.FocusFade(), 1.0f);

    const struct {
        float set, kept;
    } volumes[] = {{0.5f, 0.5f}, {-1.0f, 0.0f}, {3.0f, 1.0f}};
    for (const auto& v : volumes) {
        audio.SetMasterVolume(v.set);
        EXPECT_EQ(audio.OutputVolume(), v.kept) << v.set;
    }
}

// The music ducks while an effect plays, even in paused game time, and comes back after it has ended; the
// music switch pauses the loop and resumes the same one; a loop already playing is not restarted. Run with a
// silent device and with an open one alike, so the mixer's side of each step runs too.
TEST(AudioSystemTest, MusicDucksUnderEffectsAndFollowsItsSwitch) {
    for (bool withDevice : {false, true}) {
        std::optional<AudioDriver> driver;
        if (withDevice) driver.emplace("dummy");
        testing_support::TestWorld test;
        auto& audio = test.world.AddSystem<AudioSystem>(test.world);
        if (withDevice && !audio.OpenDevice()) GTEST_SKIP() << "no dummy audio device here";
        test.world.SetTimeScale(0.0f);
        const engine::AudioClip loop("loop", 8000, std::vector<float>(8000, 0.1f));
        const engine::AudioClip other("other", 8000, std::vector<float>(8000, 0.1f));
        const engine::AudioClip effect("effect", 8000, std::vector<float>(4000, 0.25f));  // half a second
        audio.PlayMusic(loop);
        test.StepFrames(1);
        EXPECT_EQ(audio.MusicDuck(), 1.0f);

        audio.Play(effect);
        test.StepFrames(static_cast<int>(AudioSystem::DuckSeconds * 60.0f) + 1);
        EXPECT_EQ(audio.MusicDuck(), AudioSystem::DuckedMusic) << withDevice;
        test.StepFrames(30);
        EXPECT_GT(audio.MusicDuck(), AudioSystem::DuckedMusic) << "the effect has ended";
        test.StepFrames(static_cast<int>(AudioSystem::UnduckSeconds * 60.0f));
        EXPECT_EQ(audio.MusicDuck(), 1.0f);

        // What the mixer sounds, not only what the system says: no music channel plays unpaused while off.
        const auto mixerPlaysMusic = [&] {
            if (!withDevice) return false;
            int sounding = 0;
            for (int channel = 0; channel < AudioSystem::MusicChannels; ++channel)
                sounding += Mix_Playing(channel) && !Mix_Paused(channel);
            return sounding > 0;
        };
        EXPECT_EQ(mixerPlaysMusic(), withDevice);
        audio.SetMusicOn(false);
        EXPECT_FALSE(audio.MusicAudible());
        EXPECT_FALSE(mixerPlaysMusic());
        audio.PlayMusic(other);  // a scene change while off: the new loop waits, paused
        EXPECT_FALSE(audio.MusicAudible());
        EXPECT_FALSE(mixerPlaysMusic()) << "the next scene's loop sounds with the music off";
        audio.SetMusicOn(true);
        EXPECT_TRUE(audio.MusicAudible());
        EXPECT_EQ(mixerPlaysMusic(), withDevice);
        EXPECT_EQ(audio.Music(), &other);
        audio.StopMusic();
        EXPECT_EQ(audio.Music(), nullptr);
        EXPECT_TRUE(test.log.Lines().empty()) << test.log.Lines().front().text;
    }
}

}  // namespace
