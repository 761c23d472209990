/*
 * Checks the visual feedback for upgrades and for the end of a level by raising the game's static
 * events and then reading the state of the effects. Each test that needs a scene builds its own
 * HoleSceneFixture, finds the effect component in its world and raises events with no direct call
 * to the effect. Timed effects are read after the scene has been stepped, so the order of raises
 * and steps decides what each expectation sees.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/core/HoleGameplayEvents.h"
#include "game/core/HoleUIEvents.h"
#include "game/hole/HoleSceneFixture.h"
#include "game/hud/levelend/WinConfetti.h"
#include "game/hud/upgrades/HoleUpgradeParticleSystems.h"
#include "game/hud/upgrades/TimerUpgradeEffect.h"

namespace {

using testing_support::HoleSceneFixture;

// A pooled text counts as in flight while its own active flag is set, so a text that has landed
// must be deactivated to drop out of the count.
int TextsInFlight(const game::TimerUpgradeEffect& effect) {
    const auto& pool = effect.Pool();
    return static_cast<int>(
        std::count_if(pool.begin(), pool.end(), [](auto* text) { return text->ActiveSelf(); }));
}

TEST(UpgradeEffectsTest, TimerBonusTextSaysTheSecondsWithoutTrailingZeros) {
    EXPECT_EQ(game::TimerUpgradeEffect::EffectText(5.0f), "+5s");
    EXPECT_EQ(game::TimerUpgradeEffect::EffectText(2.5f), "+2.5s");
}

TEST(UpgradeEffectsTest, EachTimerUpgradeFloatsItsOwnTextThatFadesAndReturnsToThePool) {
    HoleSceneFixture scene({});
    auto& effect = *scene.World().FindObjectOfType<game::TimerUpgradeEffect>();
    ASSERT_EQ(effect.Pool().size(), static_cast<size_t>(game::TimerUpgradeEffect::PoolAmount));
    EXPECT_EQ(TextsInFlight(effect), 0);
    EXPECT_EQ(effect.Pool().front()->GetComponent<engine::Text>()->text, "+5s");

    // The raises are 0.3 s apart, so at the first check the texts are 0.4 s and 0.1 s into their
    // flights.
    game::HoleUIEvents::TimerUpgradeEvent();
    scene.StepSeconds(0.3f);
    game::HoleUIEvents::TimerUpgradeEvent();
    scene.StepSeconds(0.1f);
    EXPECT_EQ(TextsInFlight(effect), 2) << "two upgrades within a flight float two texts";
    const engine::GameObject& first = *effect.Pool()[0];
    EXPECT_NEAR(first.GetComponent<engine::Text>()->color.a, 1.0f, 1e-4f) << "faded in, not yet fading out";
    // The older text has risen for longer, so it must be the higher one.
    EXPECT_GT(first.GetTransform().LocalPosition().y, effect.Pool()[1]->GetTransform().LocalPosition().y);

    // The first text is now 0.85 s old and past its flight, the second only 0.55 s.
    scene.StepSeconds(0.45f);
    EXPECT_EQ(TextsInFlight(effect), 1) << "the first is back after its 0.8 s";
    EXPECT_EQ(first.GetTransform().LocalPosition(), game::TimerUpgradeEffect::StartPositon);
    scene.StepSeconds(0.35f);
    EXPECT_EQ(TextsInFlight(effect), 0);
}

TEST(UpgradeEffectsTest, SizeAndSpeedUpgradesBurstFromTheHole) {
    HoleSceneFixture scene({});
    auto& systems = *scene.World().FindObjectOfType<game::HoleUpgradeParticleSystems>();
    game::HoleUIEvents::SizeUpgradeEvent();
    scene.StepSeconds(0.05f);
    EXPECT_TRUE(systems.size->IsPlaying());
    // Must be checked before the speed event below, as it shows that a size upgrade leaves the
    // speed burst alone.
    EXPECT_FALSE(systems.speed->IsPlaying());
    game::HoleUIEvents::SpeedUpgradeEvent();
    scene.StepSeconds(0.05f);
    EXPECT_TRUE(systems.speed->IsPlaying());
}

// Confetti is the won level's: the score goal bursts it out of the hole, a time-up (the level lost) leaves it be.
TEST(UpgradeEffectsTest, OnlyAWonLevelBurstsConfetti) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        HoleSceneFixture scene({{"mug", {0.0f, 6.0f}}});
        const engine::ParticleSystem& confetti = *scene.World().FindObjectOfType<game::WinConfetti>()->confetti;
        EXPECT_FALSE(confetti.IsPlaying());
        if (won)
            game::HoleGameplayEvents::ScoreGoalCompletedEvent();
        else
            game::HoleGameplayEvents::TimeUpEvent();
        scene.StepSeconds(0.2f);
        EXPECT_EQ(confetti.IsPlaying(), won);
    }
}

// The burst grows with the hole it rides on: pieces, speed and pull by its scale, so a grown hole's confetti
// flies as far beyond its rim as the first one's.
TEST(UpgradeEffectsTest, ConfettiGrowsWithTheHole) {
    HoleSceneFixture scene({{"mug", {0.0f, 6.0f}}});
    engine::ParticleSystem& confetti = *scene.World().FindObjectOfType<game::WinConfetti>()->confetti;
    // A copy, not a reference: the event changes these settings in place, and the checks need the
    // values from before it.
    const engine::ParticleSettings first = confetti.settings;
    confetti.GetTransform().SetLocalScale(confetti.GetTransform().LocalScale() * 2.0f);
    const float scale = confetti.GetTransform().LossyScale().x;
    // With a scale near 1, settings left unscaled would pass the checks below too.
    ASSERT_GT(scale, 1.5f);
    game::HoleGameplayEvents::ScoreGoalCompletedEvent();
    // No step comes after the event, so the scaling has to happen during the raise itself.
    EXPECT_FLOAT_EQ(confetti.settings.size, first.size * scale);
    EXPECT_FLOAT_EQ(confetti.settings.speed, first.speed * scale);
    EXPECT_FLOAT_EQ(confetti.settings.gravity, first.gravity * scale);
}

}  // namespace
