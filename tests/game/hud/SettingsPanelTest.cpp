#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/Vibration.h"
#include "game/core/GeneralEvents.h"
#include "game/core/HoleGameplayEvents.h"
#include "game/feedback/FeedbackSettings.h"
#include "game/feedback/SoundSet.h"
#include "game/hole/HoleSceneFixture.h"
#include "game/hud/settings/SettingsPanel.h"
#include "game/scenes/FeedbackBuilder.h"
#include "support/TempDataDirectory.h"
#include "support/TestWorld.h"

namespace {

using testing_support::HoleSceneFixture;

// Where the controls are on the fixture's 540 x 960 screen (half the reference size; y up from the bottom).
constexpr glm::vec2 Gear{490.0f, 838.0f};
constexpr glm::vec2 SoundRow{270.0f, 560.0f};
constexpr glm::vec2 MusicRow{270.0f, 490.0f};
constexpr glm::vec2 VibrationRow{270.0f, 420.0f};
constexpr glm::vec2 Done{270.0f, 320.0f};
constexpr glm::vec2 Beside{270.0f, 120.0f};  // on the backdrop, below the card

class SettingsScene {
public:
    SettingsScene() : scene({{"mug", {6.0f, 6.0f}, 0.0f}}) {}

    void Tap(glm::vec2 at) {
        auto* input = scene.World().GetSystem<engine::Input>();
        input->QueuePress(at);
        scene.World().Step(1.0f / 60.0f);
        input->QueueRelease(at);
        scene.World().Step(1.0f / 60.0f);
    }
    game::SettingsPanel& Panel() { return *scene.World().FindObjectOfType<game::SettingsPanel>(); }
    engine::AudioSystem& Audio() { return *scene.World().GetSystem<engine::AudioSystem>(); }
    float Volume() { return Audio().MasterVolume(); }
    bool Vibrates() { return scene.World().GetSystem<engine::Vibration>()->Enabled(); }
    std::string SettingsFile() { return scene.data.Read("settings.json"); }

    HoleSceneFixture scene;
};

// The gear opens the panel and holds the game's time; each row flips its setting, stores it at once and
// applies it; the done button and a tap beside the card both close the panel and let time run again.
TEST(SettingsPanelTest, GearOpensSwitchesFlipAndStoreAndClosingResumesTime) {
    SettingsScene game;
    EXPECT_FALSE(game.Panel().IsOpen());
    game.Tap(Gear);
    ASSERT_TRUE(game.Panel().IsOpen());
    EXPECT_EQ(game.scene.World().TimeScale(), 0.0f);

    game.Tap(SoundRow);
    EXPECT_EQ(game.Volume(), 0.0f);
    EXPECT_NE(game.SettingsFile().find("\"sound_on\":0"), std::string::npos) << game.SettingsFile();
    game.Tap(VibrationRow);
    EXPECT_FALSE(game.Vibrates());
    EXPECT_NE(game.SettingsFile().find("\"vibration_on\":0"), std::string::npos) << game.SettingsFile();
    game.Tap(MusicRow);
    EXPECT_FALSE(game.Audio().MusicOn());
    EXPECT_NE(game.SettingsFile().find("\"music_on\":0"), std::string::npos) << game.SettingsFile();
    game.Tap(SoundRow);
    EXPECT_EQ(game.Volume(), 1.0f);
    EXPECT_TRUE(game.Panel().IsOpen());

    game.Tap(Done);
    EXPECT_FALSE(game.Panel().IsOpen());
    EXPECT_EQ(game.scene.World().TimeScale(), 1.0f);

    game.Tap(Gear);
    game.Tap(Beside);
    EXPECT_FALSE(game.Panel().IsOpen());
    EXPECT_EQ(game.scene.World().TimeScale(), 1.0f);
    game.Tap(VibrationRow);  // closed: the press goes to the joystick, not the hidden row
    EXPECT_FALSE(game.Vibrates());
}

// The hole scene loops its music from the frame its clip exists; the music switch silences it and, on again,
// the same loop resumes, while the effects' sound stays on throughout.
TEST(SettingsPanelTest, TheMusicSwitchSilencesTheLoopAndResumesIt) {
    SettingsScene game;
    game.scene.StepSeconds(0.1f);
    EXPECT_EQ(game.Audio().Music(), nullptr) << "the loop is not made yet: no music";
    game::SoundSet::Get().holeMusic.Fill(engine::AudioClip("hole_music", 100, std::vector<float>(100, 0.1f)));
    game.scene.StepSeconds(0.1f);
    ASSERT_EQ(game.Audio().Music(), game::SoundSet::Get().holeMusic.Get());
    EXPECT_TRUE(game.Audio().MusicAudible());

    game.Tap(Gear);
    game.Tap(MusicRow);
    EXPECT_FALSE(game.Audio().MusicAudible());
    EXPECT_EQ(game.Volume(), 1.0f);
    game.Tap(MusicRow);
    EXPECT_TRUE(game.Audio().MusicAudible());
    EXPECT_EQ(game.Audio().Music(), game::SoundSet::Get().holeMusic.Get());
    EXPECT_NE(game.SettingsFile().find("\"music_on\":1"), std::string::npos) << game.SettingsFile();
}

// Once the scene is finishing, the panel closes and the gear no longer opens it, so the curtain keeps moving.
TEST(SettingsPanelTest, ASceneFinishingClosesThePanelForGood) {
    SettingsScene game;
    game.Tap(Gear);
    game::GeneralEvents::SceneFinishEvent();
    EXPECT_FALSE(game.Panel().IsOpen());
    EXPECT_EQ(game.scene.World().TimeScale(), 1.0f);
    game.Tap(Gear);
    EXPECT_FALSE(game.Panel().IsOpen());
}

// The stored choices take effect when a playable scene's feedback is built; a missing key means on.
TEST(SettingsPanelTest, StoredChoicesApplyWhenASceneIsBuilt) {
    struct Case {
        const char* file;
        float volume;
        bool vibrates;
    };
    const Case cases[] = {{"{}", 1.0f, true},
                          {R"({"sound_on":0})", 0.0f, true},
                          {R"({"vibration_on":0})", 1.0f, false},
                          {R"({"sound_on":0,"vibration_on":0})", 0.0f, false},
                          {R"({"sound_on":1,"vibration_on":1})", 1.0f, true}};
    for (const Case& c : cases) {
        testing_support::TempDataDirectory data;
        data.Write("settings.json", c.file);
        testing_support::TestWorld test;
        auto& audio = test.world.AddSystem<engine::AudioSystem>(test.world);
        auto& vibration = test.world.AddSystem<engine::Vibration>(test.world);
        game::FeedbackBuilder::BuildHole(test.world);
        EXPECT_EQ(audio.MasterVolume(), c.volume) << c.file;
        EXPECT_EQ(vibration.Enabled(), c.vibrates) << c.file;
    }
}

}  // namespace
