#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSlot.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/HoleGameplayEvents.h"
#include "game/core/HoleUIEvents.h"
#include "game/core/MakeoverBackendEvents.h"
#include "game/core/MakeoverData.h"
#include "game/core/MakeoverGameplayEvents.h"
#include "game/core/MakeoverUIEvents.h"
#include "game/feedback/CollectPitchStep.h"
#include "game/feedback/HoleSoundSystem.h"
#include "game/feedback/MakeoverSoundSystem.h"
#include "support/TestWorld.h"

namespace {

using game::HoleGameplayEvents;
using game::HoleUIEvents;
using game::MakeoverBackendEvents;
using game::MakeoverData;
using game::MakeoverUIEvents;

// Frames exact in binary, so a rate limit that runs out on a frame boundary runs out exactly there.
constexpr float Frame = 1.0f / 64.0f;

// A made clip of the given length, of a constant: its samples do not matter, only its name and length.
std::unique_ptr<engine::ClipSlot> Clip(const std::string& name, int frames = 4) {
    auto slot = std::make_unique<engine::ClipSlot>();
    slot->Fill(engine::AudioClip(name, 64, std::vector<float>(static_cast<std::size_t>(frames), 0.5f)));
    return slot;
}

struct Play {
    std::string clip;
    double time;
};

// A silent audio system, the tween system for the delays, and one sound component whose clips are named after
// the fields they fill.
template <class SoundSystem>
class SoundRig {
public:
    explicit SoundRig(const std::function<void(SoundSystem&, SoundRig&)>& assign) {
        test.world.AddSystem<engine::TweenSystem>();
        audio = &test.world.AddSystem<engine::AudioSystem>(test.world);
        engine::World::Batch batch(test.world);
        engine::GameObject& object = test.world.CreateObject("Sound");
        object.AddComponent<engine::AudioSource>();
        system = &object.AddComponent<SoundSystem>();
        assign(*system, *this);
    }

    const engine::ClipSlot* Make(const std::string& name, int frames = 4) {
        clips.push_back(Clip(name, frames));
        return clips.back().get();
    }
    std::vector<Play> Plays() const {
        std::vector<Play> plays;
        for (const auto& request : audio->RecentPlays()) plays.push_back({request.clip, request.time});
        return plays;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& request : audio->RecentPlays()) names.push_back(request.clip);
        return names;
    }
    void Step(int frames) { test.StepFrames(frames, Frame); }

    testing_support::TestWorld test;
    engine::AudioSystem* audio = nullptr;
    SoundSystem* system = nullptr;
    std::vector<std::unique_ptr<engine::ClipSlot>> clips;
};

void AssignHoleClips(game::HoleSoundSystem& sound, SoundRig<game::HoleSoundSystem>& rig, int itemDropFrames) {
    sound.timerUpgrade = rig.Make("timerUpgrade");
    sound.sizeUpgrade = rig.Make("sizeUpgrade");
    sound.speedUpgrade = rig.Make("speedUpgrade");
    sound.coinsFall = rig.Make("coinsFall");
    sound.timeAboutToRunOut = rig.Make("timeAboutToRunOut");
    sound.revive = rig.Make("revive");
    sound.swoshOn = rig.Make("swoshOn");
    sound.swoshOff = rig.Make("swoshOff");
    sound.winSting = rig.Make("winSting");
    sound.loseSting = rig.Make("loseSting");
    for (auto& step : sound.itemDrop) step = rig.Make("itemDrop", itemDropFrames);
    sound.sizeUp = rig.Make("sizeUp");
}

void AssignMakeoverClips(game::MakeoverSoundSystem& sound, SoundRig<game::MakeoverSoundSystem>& rig,
                         int itemDropFrames = 4) {
    sound.itemDrop = rig.Make("itemDrop", itemDropFrames);
    sound.furnitureComplete = rig.Make("furnitureComplete");
    sound.swoshOn = rig.Make("swoshOn");
    sound.swoshOff = rig.Make("swoshOff");
    sound.complete = rig.Make("complete");
}

// The item-drop clip lasts 4 frames (1/16 s, clip of 4 samples at 64 Hz). After one drop sound, more items
// arrive after a number of frames, ten at once; a drop sound starts again only once the clip's length has
// passed, never twice in one frame, and in both scenes alike.
TEST(SoundSystemsTest, ItemDropWaitsForTheClipToEndAndStartsAtMostOncePerFrame) {
    struct Case {
        int clipFrames;    // the item-drop clip's length in frames of 1/64 s
        int framesBefore;  // frames stepped between the first item and the next ten
        int drops;         // item-drop sounds started in all
    };
    const Case cases[] = {
        {4, 0, 1},  // the same frame: ten items, one sound
        {4, 3, 1},  // a frame before the clip ends
        {4, 4, 2},  // exactly at its end
        {4, 6, 2},  // long after
        {0, 0, 1},  // a clip of length 0 still starts one sound per frame
        {0, 1, 2},  // and again in the next frame
    };
    for (const Case& c : cases) {
        auto tenItems = [](const std::function<void()>& raise) {
            for (int i = 0; i < 10; ++i) raise();
        };
        SoundRig<game::HoleSoundSystem> hole(
            [&](auto& sound, auto& rig) { AssignHoleClips(sound, rig, c.clipFrames); });
        HoleGameplayEvents::ItemCollectEvent(5);
        hole.Step(c.framesBefore);
        tenItems([] { HoleGameplayEvents::ItemCollectEvent(5); });
        EXPECT_EQ(hole.Names(), std::vector<std::string>(static_cast<std::size_t>(c.drops), "itemDrop"))
            << "hole: clip " << c.clipFrames << " frames, next items after " << c.framesBefore;

        SoundRig<game::MakeoverSoundSystem> makeover(
            [&](auto& sound, auto& rig) { AssignMakeoverClips(sound, rig, c.clipFrames); });
        game::MakeoverGameplayEvents::ItemFallEvent();
        makeover.Step(c.framesBefore);
        tenItems([] { game::MakeoverGameplayEvents::ItemFallEvent(); });
        EXPECT_EQ(makeover.Names(), std::vector<std::string>(static_cast<std::size_t>(c.drops), "itemDrop"))
            << "makeover: clip " << c.clipFrames << " frames, next items after " << c.framesBefore;
    }
}

// The climb of the collect sound: up one step per collect of a quick run, held at the octave, and back to the
// bottom after ResetSeconds without a collect (or before the first).
TEST(SoundSystemsTest, CollectPitchStepClimbsThroughARunAndResetsAfterASecond) {
    using game::CollectPitchStep;
    const struct {
        int previous;
        float seconds;
        int next;
    } cases[] = {
        {-1, 0.0f, 0},   // the first collect of a scene
        {0, 0.2f, 1},    {1, 0.5f, 2},  {6, 0.99f, 7},
        {7, 0.1f, 7},    // held at the top
        {3, 1.0f, 0},    // exactly a second later: a new run
        {7, 5.0f, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CollectPitchStep::Next(c.previous, c.seconds), c.next) << c.previous << " after " << c.seconds;
    EXPECT_EQ(CollectPitchStep::Semitones.back(), 12);
}

// In the hole scene, collects a quarter second apart climb the steps' clips; one held back by the rate limit
// does not climb; a pause of a second and a half starts again from the bottom.
TEST(SoundSystemsTest, QuickCollectsClimbAndAPauseStartsAgain) {
    SoundRig<game::HoleSoundSystem> hole([](auto& sound, auto& rig) {
        for (std::size_t step = 0; step < sound.itemDrop.size(); ++step)
            sound.itemDrop[step] = rig.Make("step" + std::to_string(step), 8);
    });
    hole.Step(1);
    for (int i = 0; i < 3; ++i) {
        HoleGameplayEvents::ItemCollectEvent(1);
        HoleGameplayEvents::ItemCollectEvent(1);  // the same frame: held back
        hole.Step(16);
    }
    hole.Step(96);
    HoleGameplayEvents::ItemCollectEvent(1);
    EXPECT_EQ(hole.Names(), (std::vector<std::string>{"step0", "step1", "step2", "step0"}));
}

// Each hole event plays its own clip, the coins and the swoosh's second half after their delays.
TEST(SoundSystemsTest, HoleEventsPlayTheirClipsAtTheirMoments) {
    struct Case {
        const char* event;
        void (*raise)();
        std::vector<std::pair<std::string, double>> plays;  // clip and seconds after the raise
    };
    const Case cases[] = {
        {"SizeUp", HoleGameplayEvents::SizeUpEvent, {{"sizeUp", 0.0}}},
        {"TimeUp", HoleGameplayEvents::TimeUpEvent, {{"swoshOn", 0.0}, {"loseSting", 0.45}, {"swoshOff", 1.4}}},
        {"won TimeUp",
         [] {
             HoleGameplayEvents::ScoreGoalCompletedEvent();
             HoleGameplayEvents::TimeUpEvent();
         },
         {{"swoshOn", 0.0}, {"winSting", 0.45}, {"swoshOff", 1.4}}},
        {"TimerUpgrade", HoleUIEvents::TimerUpgradeEvent, {{"timerUpgrade", 0.0}}},
        {"SizeUpgrade", HoleUIEvents::SizeUpgradeEvent, {{"sizeUpgrade", 0.0}}},
        {"SpeedUpgrade", HoleUIEvents::SpeedUpgradeEvent, {{"speedUpgrade", 0.0}}},
        {"CoinsGoUp", HoleUIEvents::CoinsGoUpEvent, {{"coinsFall", 0.35}}},
        {"TimeAboutToRunOut", HoleUIEvents::TimeAboutToRunOutEvent, {{"timeAboutToRunOut", 0.0}}},
        {"DontGiveUp", HoleUIEvents::DontGiveUpEvent, {{"revive", 0.0}}},
    };
    for (const Case& c : cases) {
        SoundRig<game::HoleSoundSystem> rig([](auto& sound, auto& r) { AssignHoleClips(sound, r, 4); });
        rig.Step(1);
        const double raisedAt = rig.test.world.TimeSinceStart();
        c.raise();
        rig.Step(3 * 64);
        const std::vector<Play> plays = rig.Plays();
        ASSERT_EQ(plays.size(), c.plays.size()) << c.event;
        for (std::size_t i = 0; i < plays.size(); ++i) {
            EXPECT_EQ(plays[i].clip, c.plays[i].first) << c.event;
            EXPECT_NEAR(plays[i].time - raisedAt, c.plays[i].second, 2 * Frame) << c.event << " " << plays[i].clip;
        }
    }
}

// Leaving the scene destroys the sound object, and the sound that was still waiting goes with it.
TEST(SoundSystemsTest, ADelayedSoundDiesWithItsObject) {
    SoundRig<game::HoleSoundSystem> rig([](auto& sound, auto& r) { AssignHoleClips(sound, r, 4); });
    HoleUIEvents::CoinsGoUpEvent();
    HoleGameplayEvents::TimeUpEvent();
    rig.Step(1);
    rig.test.world.Destroy(rig.system->GetGameObject());
    rig.Step(2 * 64);
    EXPECT_EQ(rig.Names(), std::vector<std::string>{"swoshOn"});
}

// A size's furniture-complete sound plays half a second after its button finished, only when every item of
// that size was collected, and never for a size the level had none of.
TEST(SoundSystemsTest, FurnitureCompleteOnlyForASizeCollectedInFull) {
    struct Size {
        const char* name;
        void (*finish)();
        void (*add)();
    };
    const Size sizes[] = {{"Small", MakeoverUIEvents::SmallFinishedEvent, MakeoverData::AddSmall},
                          {"Medium", MakeoverUIEvents::MediumFinishedEvent, MakeoverData::AddMedium},
                          {"Large", MakeoverUIEvents::LargeFinishedEvent, MakeoverData::AddLarge},
                          {"Huge", MakeoverUIEvents::HugeFinishedEvent, MakeoverData::AddHuge}};
    struct Case {
        int total;
        int collected;
        bool plays;
    };
    const Case cases[] = {{3, 3, true}, {3, 2, false}, {3, 0, false}, {0, 0, false}, {1, 1, true}};
    for (std::size_t s = 0; s < 4; ++s) {
        for (const Case& c : cases) {
            // The other sizes are collected in full, so a size reading its neighbour's tally would show.
            int totals[4] = {2, 2, 2, 2};
            totals[s] = c.total;
            MakeoverData::SetMaxAmounts(totals[0], totals[1], totals[2], totals[3]);
            MakeoverData::Initialize();
            for (std::size_t other = 0; other < 4; ++other)
                for (int i = 0; i < (other == s ? c.collected : 2); ++i) sizes[other].add();

            SoundRig<game::MakeoverSoundSystem> rig([](auto& sound, auto& r) { AssignMakeoverClips(sound, r); });
            rig.Step(1);
            const double finishedAt = rig.test.world.TimeSinceStart();
            sizes[s].finish();
            rig.Step(64);
            const std::vector<Play> plays = rig.Plays();
            const std::string label = std::string(sizes[s].name) + " " + std::to_string(c.collected) + "/" +
                                      std::to_string(c.total);
            ASSERT_EQ(plays.size(), c.plays ? 1u : 0u) << label;
            if (!c.plays) continue;
            EXPECT_EQ(plays[0].clip, "furnitureComplete") << label;
            EXPECT_NEAR(plays[0].time - finishedAt, 0.5, 2 * Frame) << label;
        }
    }
    MakeoverData::SetMaxAmounts(0, 0, 0, 0);
    MakeoverData::Initialize();
}

// A won level plays complete once, by whichever event it ends with; a lost one swooshes in after the scene-end
// text's delay and out 1.4 s later.
TEST(SoundSystemsTest, MakeoverEndPlaysCompleteOnceOrTheSwooshPair) {
    struct Case {
        const char* ending;
        void (*raise)();
        std::vector<std::pair<std::string, double>> plays;
    };
    const Case cases[] = {
        {"room finished", MakeoverBackendEvents::RoomFinishedEvent, {{"complete", 0.0}}},
        {"won", [] { MakeoverBackendEvents::MakeoverSceneEndEvent(true); }, {{"complete", 0.0}}},
        {"lost", [] { MakeoverBackendEvents::MakeoverSceneEndEvent(false); }, {{"swoshOn", 0.5}, {"swoshOff", 1.9}}},
    };
    for (const Case& c : cases) {
        SoundRig<game::MakeoverSoundSystem> rig([](auto& sound, auto& r) { AssignMakeoverClips(sound, r); });
        rig.Step(1);
        const double raisedAt = rig.test.world.TimeSinceStart();
        c.raise();
        rig.Step(3 * 64);
        const std::vector<Play> plays = rig.Plays();
        ASSERT_EQ(plays.size(), c.plays.size()) << c.ending;
        for (std::size_t i = 0; i < plays.size(); ++i) {
            EXPECT_EQ(plays[i].clip, c.plays[i].first) << c.ending;
            EXPECT_NEAR(plays[i].time - raisedAt, c.plays[i].second, 2 * Frame) << c.ending << " " << plays[i].clip;
        }
    }
}

// A scene whose clips were never set, or whose object lacks its audio source, stays silent and goes on.
TEST(SoundSystemsTest, MissingClipsAndSourceAreSkipped) {
    SoundRig<game::HoleSoundSystem> unset([](auto&, auto&) {});
    HoleGameplayEvents::ItemCollectEvent(1);
    HoleGameplayEvents::TimeUpEvent();
    unset.Step(2 * 64);
    EXPECT_TRUE(unset.Names().empty());

    testing_support::TestWorld test;
    test.world.AddSystem<engine::TweenSystem>();
    test.world.CreateObject("Sound").AddComponent<game::HoleSoundSystem>();
    test.StepFrames(1);
    EXPECT_EQ(test.log.Count(engine::LogLevel::Warning, "HoleSoundSystem has no AudioSource: the hole scene is silent"),
              1);
    HoleGameplayEvents::SizeUpEvent();
    test.StepFrames(1);
}

}  // namespace
