/*
 * Checks the pooled texts that rise over the hole when items are collected or it grows. Tests
 * raise gameplay events in a level scene, step time, and look at the pools' objects: which are
 * active, their label, opacity, height and scale. An active object is a text in use, and it goes
 * back to its pool by being made inactive when its rise ends or the goal is reached.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hud/GameplayUI.h"
#include "game/hud/LevelEndSteps.h"
#include "game/hud/PointsText.h"
#include "game/hud/SizeUpText.h"

namespace {

using namespace testing_support::level_end;

game::GameplayUI& Texts(HoleSceneFixture& scene) {
    return *scene.World().FindObjectOfType<game::GameplayUI>();
}

// Looks at each object's own flag and not its parents', because that flag marks a text as taken.
int ActiveCount(const std::vector<engine::GameObject*>& pool) {
    return static_cast<int>(
        std::count_if(pool.begin(), pool.end(), [](auto* text) { return text->ActiveSelf(); }));
}

TEST(FloatingTextsTest, AnItemShowsPlusItsPointsRisingAndFadingThenTheTextReturnsToThePool) {
    HoleSceneFixture scene({});
    const auto& pool = Texts(scene).PooledPointTexts();
    ASSERT_EQ(ActiveCount(pool), 0);
    HoleGameplayEvents::ItemCollectEvent(12);
    // With the pool idle, the first event takes the first entry.
    engine::GameObject& text = *pool[0];
    const auto& points = *text.GetComponent<game::PointsText>();
    ASSERT_TRUE(text.ActiveSelf());
    EXPECT_EQ(points.Label()->text, "+12");
    EXPECT_FLOAT_EQ(points.Label()->color.a, 0.0f);
    EXPECT_FLOAT_EQ(text.GetTransform().LocalPosition().y, game::PointsText::StartY);

    scene.StepSeconds(0.15f);  // shown in full, the coin too
    EXPECT_FLOAT_EQ(points.Label()->color.a, 1.0f);
    EXPECT_FLOAT_EQ(points.coinImage->color.a, 1.0f);
    // At 0.3 s the text is invisible but still taken; only the end of its rise, by 0.4 s, frees
    // it.
    scene.StepSeconds(0.15f);  // faded out, still rising
    EXPECT_FLOAT_EQ(points.Label()->color.a, 0.0f);
    EXPECT_TRUE(text.ActiveSelf());
    scene.StepSeconds(0.1f);
    EXPECT_FALSE(text.ActiveSelf());
    EXPECT_FLOAT_EQ(text.GetTransform().LocalPosition().y, game::PointsText::EndY);
}

TEST(FloatingTextsTest, AReusedTextStartsAfreshWhateverStateItWasLeftIn) {
    HoleSceneFixture scene({});
    engine::GameObject& text = *Texts(scene).PooledPointTexts()[0];
    HoleGameplayEvents::ItemCollectEvent(3);
    scene.StepSeconds(0.1f);
    // Leaves the label opaque and partway up, so a text that did not reset on reuse would fail the
    // checks on opacity and height below.
    text.SetActive(false);  // cut short mid-rise, fully shown
    HoleGameplayEvents::ItemCollectEvent(5);
    ASSERT_TRUE(text.ActiveSelf());
    const auto& points = *text.GetComponent<game::PointsText>();
    EXPECT_EQ(points.Label()->text, "+5");
    EXPECT_FLOAT_EQ(points.Label()->color.a, 0.0f);
    EXPECT_FLOAT_EQ(text.GetTransform().LocalPosition().y, game::PointsText::StartY);
    scene.StepSeconds(0.25f);  // the old rise would have ended by now
    EXPECT_TRUE(text.ActiveSelf());
}

TEST(FloatingTextsTest, APoolThatRunsDryShowsNothingMore) {
    HoleSceneFixture scene({});
    const auto& points = Texts(scene).PooledPointTexts();
    // The <= raises one event more than the pool has texts, and the extra one has to be dropped.
    for (int i = 0; i <= game::GameplayUI::PointsTextsToPool; ++i) HoleGameplayEvents::ItemCollectEvent(1);
    EXPECT_EQ(ActiveCount(points), game::GameplayUI::PointsTextsToPool);

    const auto& sizeUps = Texts(scene).PooledSizeUpTexts();
    // The two texts start at 0 and 0.2 s, so the third event finds none free. At 0.85 s the first
    // is past its 0.8 s and the second, 0.65 s old, is still up.
    HoleGameplayEvents::SizeUpEvent();
    scene.StepSeconds(0.2f);
    HoleGameplayEvents::SizeUpEvent();
    HoleGameplayEvents::SizeUpEvent();  // within 0.8 s of the first: none left
    EXPECT_EQ(ActiveCount(sizeUps), 2);
    scene.StepSeconds(0.65f);  // the first has ended
    EXPECT_EQ(ActiveCount(sizeUps), 1);
    // The returned text can be taken again, which brings the count back to two.
    HoleGameplayEvents::SizeUpEvent();
    EXPECT_EQ(ActiveCount(sizeUps), 2);
}

TEST(FloatingTextsTest, ASizeUpTextPopsInAndIsGoneWhenItsRiseEnds) {
    HoleSceneFixture scene({});
    engine::GameObject& text = *Texts(scene).PooledSizeUpTexts()[0];
    HoleGameplayEvents::SizeUpEvent();
    EXPECT_FLOAT_EQ(text.GetTransform().LocalScale().x, game::SizeUpText::StartScale);
    float peak = 0.0f;
    // 18 frames come to 0.3 s. The scale is sampled on each one because the overshoot is over by
    // the end, where the text has settled at 1.
    for (int frame = 0; frame < 18; ++frame) {
        scene.test.StepFrames(1);
        peak = std::max(peak, text.GetTransform().LocalScale().x);
    }
    EXPECT_GT(peak, 1.0f) << "pops past full size";
    EXPECT_NEAR(text.GetTransform().LocalScale().x, 1.0f, 1e-3f);
    const auto& label = *text.GetComponent<game::SizeUpText>()->Label();
    EXPECT_FLOAT_EQ(label.color.a, 1.0f);
    scene.StepSeconds(0.45f);  // 0.75 s: fading out
    EXPECT_GT(label.color.a, 0.0f);
    EXPECT_LT(label.color.a, 0.4f);
    // 0.85 s in all, just past the 0.8 s rise.
    scene.StepSeconds(0.1f);
    EXPECT_FALSE(text.ActiveSelf());
}

TEST(FloatingTextsTest, TheLayerKeepsItsOnScreenSizeAsTheHoleOutgrowsTheCamera) {
    HoleSceneFixture scene({});
    engine::GameObject& layer = Texts(scene).GetGameObject();
    engine::GameObject& hole = *Texts(scene).holeParent;
    engine::GameObject& rig = *Texts(scene).holeCameraParent;
    // The layer takes the rig's scale divided by the hole's: 1.5 / 2 = 0.75.
    hole.GetTransform().SetLocalScale(glm::vec3(2.0f));
    rig.GetTransform().SetLocalScale(glm::vec3(1.5f));
    // The scale is worked out in the frame update, so one frame must pass before it can be read.
    scene.test.StepFrames(1);
    EXPECT_FLOAT_EQ(layer.GetTransform().LocalScale().x, 0.75f);
    EXPECT_FLOAT_EQ(layer.GetTransform().LocalScale().z, 0.75f);
}

}  // namespace

namespace {

// However the winning item's growth and the goal are ordered within its collect, no size-up text is left to
// land on the end banner, and later growth shows none either.
TEST(FloatingTextsTest, TheWinningItemShowsNoSizeUpText) {
    for (const bool sizeUpFirst : {true, false}) {
        SCOPED_TRACE(sizeUpFirst ? "size-up raised before the goal" : "goal raised before the size-up");
        HoleSceneFixture scene({{"mug", {6.0f, 6.0f}, 0.0f}});
        const auto& sizeUps = Texts(scene).PooledSizeUpTexts();
        HoleGameplayEvents::SizeUpEvent();  // an earlier growth, still rising
        // Lets the earlier text get under way, so that the goal has a rising text to remove and
        // not just new ones to hold back.
        scene.test.StepFrames(1);
        if (sizeUpFirst) HoleGameplayEvents::SizeUpEvent();
        HoleGameplayEvents::ScoreGoalCompletedEvent();
        if (!sizeUpFirst) HoleGameplayEvents::SizeUpEvent();
        // Checked in the same frame: the goal must clear the texts at once, whichever of the two
        // events came last.
        EXPECT_EQ(ActiveCount(sizeUps), 0);
        scene.test.StepFrames(1);
        // A frame later growth is still silent, so the block lasts beyond the winning collect.
        HoleGameplayEvents::SizeUpEvent();
        EXPECT_EQ(ActiveCount(sizeUps), 0);
    }
}

}  // namespace
