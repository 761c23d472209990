#include <gtest/gtest.h>

#include <algorithm>
#include <glm/vec2.hpp>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "game/core/SaveData.h"
#include "game/feedback/SoundSet.h"
#include "game/hole/HoleSceneFixture.h"
#include "game/hud/upgrades/UpgradesUIBase.h"

namespace {

using testing_support::HoleSceneFixture;

long Clicks(engine::World& world) {
    const auto& plays = world.GetSystem<engine::AudioSystem>()->RecentPlays();
    return std::count_if(plays.begin(), plays.end(), [](const auto& play) { return play.clip == "button_click"; });
}

void Tap(engine::World& world, glm::vec2 at) {
    auto* input = world.GetSystem<engine::Input>();
    input->QueuePress(at);
    world.Step(1.0f / 60.0f);
    input->QueueRelease(at);
    world.Step(1.0f / 60.0f);
}

// With the game's persistent object, a press on any button clicks at once (the gear, then the panel's done
// button), while a press on the floor, which steers the hole, makes no click.
TEST(ButtonClickSoundTest, EveryButtonPressClicksAndTheFloorDoesNot) {
    game::SoundSet::Get().MakeNow(false);
    HoleSceneFixture scene({{"mug", {6.0f, 6.0f}, 0.0f}}, 2, 0, 0.0f, HoleSceneFixture::WithServices);
    Tap(scene.World(), {490.0f, 838.0f});  // the gear
    EXPECT_EQ(Clicks(scene.World()), 1);
    Tap(scene.World(), {270.0f, 320.0f});  // the panel's done button
    EXPECT_EQ(Clicks(scene.World()), 2);
    Tap(scene.World(), {270.0f, 300.0f});  // the floor, with the panel closed
    EXPECT_EQ(Clicks(scene.World()), 2);
}

// Only a live button clicks: one waiting for an ad it cannot pay without (dimmed) and one at MAX are silent,
// while the gear beside them clicks.
TEST(ButtonClickSoundTest, DisabledAndMaxButtonsAreSilent) {
    game::SoundSet::Get().MakeNow(false);
    HoleSceneFixture scene({{"mug", {6.0f, 6.0f}, 0.0f}}, 2, 0, 0.0f, [](engine::World& world) {
        HoleSceneFixture::WithServices(world);
        game::SaveData::SetSizeUpgrade(game::SaveData::MaxUpgradeLevel);
        game::SaveData::Save();
    });
    scene.StepSeconds(0.1f);  // before any ad has loaded
    for (const char* name : {"Timer upgrade", "Size upgrade"}) {
        SCOPED_TRACE(name);
        const auto* ui = scene.World().FindObjectByName(name)->GetComponent<game::UpgradesUIBase>();
        ASSERT_FALSE(ui->UpgradeButton()->interactable);
        Tap(scene.World(), glm::vec2(ui->GetGameObject().GetTransform().Position()));
        EXPECT_EQ(Clicks(scene.World()), 0);
    }
    Tap(scene.World(), {490.0f, 838.0f});  // the gear
    EXPECT_EQ(Clicks(scene.World()), 1);
}

}  // namespace
