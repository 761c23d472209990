#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/platform/Vibration.h"
#include "game/core/HoleGameplayEvents.h"
#include "game/core/MakeoverData.h"
#include "game/core/MakeoverUIEvents.h"
#include "game/feedback/HoleVibrationSystem.h"
#include "game/feedback/MakeoverVibrationSystem.h"
#include "support/TestWorld.h"

namespace {

using game::HoleGameplayEvents;
using game::MakeoverUIEvents;

constexpr float Frame = 1.0f / 64.0f;  // seconds, exact in binary

// A device-less Vibration, which still records every request, and one vibration component.
template <class VibrationSystem>
class VibrationRig {
public:
    explicit VibrationRig(bool vibrationEnabled = true) {
        vibration = &test.world.AddSystem<engine::Vibration>(test.world);
        engine::World::Batch batch(test.world);
        system = &test.world.CreateObject("Vibration").AddComponent<VibrationSystem>();
        system->vibrationEnabled = vibrationEnabled;
    }
    std::vector<std::int64_t> Requests() const {
        std::vector<std::int64_t> lengths;
        for (const auto& request : vibration->RecentRequests()) lengths.push_back(request.milliseconds);
        return lengths;
    }

    testing_support::TestWorld test;
    engine::Vibration* vibration = nullptr;
    VibrationSystem* system = nullptr;
};

// Ten items in one frame buzz once for 50 ms; the next item buzzes again only once those 50 ms have passed
// (at 1/64 s frames: 3.2 frames of waiting, and the frame after them clears the wait).
TEST(VibrationSystemsTest, ItemCollectBuzzesAtMostOncePerFiftyMilliseconds) {
    struct Case {
        int framesBefore;  // frames between the first ten items and the next one
        std::vector<std::int64_t> requests;
    };
    const Case cases[] = {{0, {50}}, {4, {50}}, {5, {50, 50}}, {20, {50, 50}}};
    for (const Case& c : cases) {
        VibrationRig<game::HoleVibrationSystem> rig;
        for (int i = 0; i < 10; ++i) HoleGameplayEvents::ItemCollectEvent(3);
        rig.test.StepFrames(c.framesBefore, Frame);
        HoleGameplayEvents::ItemCollectEvent(3);
        EXPECT_EQ(rig.Requests(), c.requests) << "next item after " << c.framesBefore << " frames";
    }
}

// Each size's button finishing buzzes, whether or not its items were all collected.
TEST(VibrationSystemsTest, EverySizeFinishedBuzzesEvenWhenPartlyCollected) {
    game::MakeoverData::SetMaxAmounts(3, 3, 3, 3);
    game::MakeoverData::Initialize();
    game::MakeoverData::AddSmall();
    VibrationRig<game::MakeoverVibrationSystem> rig;
    MakeoverUIEvents::SmallFinishedEvent();
    MakeoverUIEvents::MediumFinishedEvent();
    MakeoverUIEvents::LargeFinishedEvent();
    MakeoverUIEvents::HugeFinishedEvent();
    EXPECT_EQ(rig.Requests(), (std::vector<std::int64_t>{50, 50, 50, 50}));
    game::MakeoverData::SetMaxAmounts(0, 0, 0, 0);
    game::MakeoverData::Initialize();
}

// Turned off in the scene, each component says so once when created and never buzzes. Turned off by the
// player, the device layer drops the buzz.
TEST(VibrationSystemsTest, DisabledVibrationWarnsOnceAndNeverBuzzes) {
    VibrationRig<game::HoleVibrationSystem> hole(false);
    VibrationRig<game::MakeoverVibrationSystem> makeover(false);
    for (int frame = 0; frame < 10; ++frame) {
        HoleGameplayEvents::ItemCollectEvent(3);
        MakeoverUIEvents::SmallFinishedEvent();
        hole.test.StepFrames(1, Frame);
        makeover.test.StepFrames(1, Frame);
    }
    EXPECT_TRUE(hole.Requests().empty());
    EXPECT_TRUE(makeover.Requests().empty());
    // Both rigs share the process's log, so each sees both warnings.
    EXPECT_EQ(hole.test.log.Count(engine::LogLevel::Warning, "Vibration is disabled"), 2);

    VibrationRig<game::HoleVibrationSystem> playerOff;
    playerOff.vibration->SetEnabled(false);
    HoleGameplayEvents::ItemCollectEvent(3);
    EXPECT_TRUE(playerOff.Requests().empty());
}

}  // namespace
