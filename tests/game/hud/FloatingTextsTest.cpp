/*
 * Checks the short texts that float up over the hole: "+points" for a collected item and a size-up
 * text for growth. Gameplay events raised by the tests make GameplayUI activate texts from two
 * fixed pools, and a text deactivates itself when its rise ends, which makes it free again. The
 * tests step time to fixed points of that rise and read alpha, scale and position. The last part
 * projects the visible texts to screen rectangles and looks for overlaps frame by frame.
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

// Counts by ActiveSelf, the object's own flag, because that is what marks a pooled text as in use.
int ActiveCount(const std::vector<engine::GameObject*>& pool) {
    return static_cast<int>(
        std::count_if(pool.begin(), pool.end(), [](auto* text) { return text->ActiveSelf(); }));
}

TEST(FloatingTextsTest, AnItemShowsPlusItsPointsRisingAndFadingThenTheTextReturnsToThePool) {
    HoleSceneFixture scene(HoleSceneFixture::Unreachable());
    const auto& pool = Texts(scene).PooledPointTexts();
    ASSERT_EQ(ActiveCount(pool), 0);
    HoleGameplayEvents::ItemCollectEvent(12);
    // With nothing active yet, the first collect takes the first object of the pool, so the test
    // can hold on to pool[0].
    engine::GameObject& text = *pool[0];
    const auto& points = *text.GetComponent<game::PointsText>();
    ASSERT_TRUE(text.ActiveSelf());
    EXPECT_EQ(points.Label()->text, "+12");
    // Read before any frame is stepped: the event itself must put the text at its starting state,
    // or it would flash at the old one.
    EXPECT_FLOAT_EQ(points.Label()->color.a, 0.0f);
    EXPECT_FLOAT_EQ(text.GetTransform().LocalPosition().y, game::PointsText::StartY);

    scene.StepSeconds(0.15f);  // shown in full, the coin too
    EXPECT_FLOAT_EQ(points.Label()->color.a, 1.0f);
    EXPECT_FLOAT_EQ(points.coinImage->color.a, 1.0f);
    scene.StepSeconds(0.15f);  // faded out, still rising
    EXPECT_FLOAT_EQ(points.Label()->color.a, 0.0f);
    EXPECT_TRUE(text.ActiveSelf());
    // 0.4 seconds in total: the rise has ended, and the position left on the inactive object shows
    // that it went all the way to EndY.
    scene.StepSeconds(0.1f);
    EXPECT_FALSE(text.ActiveSelf());
    EXPECT_FLOAT_EQ(text.GetTransform().LocalPosition().y, game::PointsText::EndY);
}

TEST(FloatingTextsTest, AReusedTextStartsAfreshWhateverStateItWasLeftIn) {
    HoleSceneFixture scene(HoleSceneFixture::Unreachable());
    engine::GameObject& text = *Texts(scene).PooledPointTexts()[0];
    HoleGameplayEvents::ItemCollectEvent(3);
    scene.StepSeconds(0.1f);
    // Leaves the text with a visible alpha and a height part-way up, the state a careless reuse
    // would carry over.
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
    HoleSceneFixture scene(HoleSceneFixture::Unreachable(game::GameplayUI::PointsTextsToPool + 2));
    const auto& points = Texts(scene).PooledPointTexts();
    // The bound is inclusive, so this collects one item more than the pool holds. The fixture was
    // given PointsTextsToPool + 2, which keeps the collects below that number.
    for (int i = 0; i <= game::GameplayUI::PointsTextsToPool; ++i) HoleGameplayEvents::ItemCollectEvent(1);
    EXPECT_EQ(ActiveCount(points), game::GameplayUI::PointsTextsToPool);

    const auto& sizeUps = Texts(scene).PooledSizeUpTexts();
    HoleGameplayEvents::SizeUpEvent();
    scene.StepSeconds(0.2f);
    HoleGameplayEvents::SizeUpEvent();
    HoleGameplayEvents::SizeUpEvent();  // within 0.8 s of the first: none left
    EXPECT_EQ(ActiveCount(sizeUps), 2);
    // At 0.85 seconds the first text is past its 0.8, while the second, started at 0.2, is only
    // 0.65 old. One stays active, and the next event can use the freed object.
    scene.StepSeconds(0.65f);  // the first has ended
    EXPECT_EQ(ActiveCount(sizeUps), 1);
    HoleGameplayEvents::SizeUpEvent();
    EXPECT_EQ(ActiveCount(sizeUps), 2);
}

TEST(FloatingTextsTest, ASizeUpTextPopsInAndIsGoneWhenItsRiseEnds) {
    HoleSceneFixture scene(HoleSceneFixture::Unreachable());
    engine::GameObject& text = *Texts(scene).PooledSizeUpTexts()[0];
    HoleGameplayEvents::SizeUpEvent();
    EXPECT_FLOAT_EQ(text.GetTransform().LocalScale().x, game::SizeUpText::StartScale);
    float peak = 0.0f;
    // 18 frames make 0.3 seconds. The scale is sampled on every frame because the overshoot is
    // over by the end, when the scale is back to 1.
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
    // 0.85 seconds in total, just past the 0.8 that the rise lasts.
    scene.StepSeconds(0.1f);
    EXPECT_FALSE(text.ActiveSelf());
}

TEST(FloatingTextsTest, TheLayerKeepsItsOnScreenSizeAsTheHoleOutgrowsTheCamera) {
    HoleSceneFixture scene(HoleSceneFixture::Unreachable());
    engine::GameObject& layer = Texts(scene).GetGameObject();
    engine::GameObject& hole = *Texts(scene).holeParent;
    engine::GameObject& rig = *Texts(scene).holeCameraParent;
    hole.GetTransform().SetLocalScale(glm::vec3(2.0f));
    rig.GetTransform().SetLocalScale(glm::vec3(1.5f));
    // The layer's scale is brought up to date by the frame, not by the two calls that set the
    // scales.
    scene.test.StepFrames(1);
    // The rig's scale divided by the hole's: 1.5 / 2 = 0.75. Being a child of the growing hole
    // would otherwise enlarge the texts faster than the camera backs away.
    EXPECT_FLOAT_EQ(layer.GetTransform().LocalScale().x, 0.75f);
    EXPECT_FLOAT_EQ(layer.GetTransform().LocalScale().z, 0.75f);
}

}  // namespace

namespace {

// However the winning item's growth and the goal are ordered within its collect, no size-up text is left to
// land on the end banner, and later growth shows none either.
TEST(FloatingTextsTest, TheWinningItemShowsNoSizeUpText) {
    // Both orders have to end the same way: a size-up raised before the goal must be taken down by
    // it, and one raised after it must not appear.
    for (const bool sizeUpFirst : {true, false}) {
        SCOPED_TRACE(sizeUpFirst ? "size-up raised before the goal" : "goal raised before the size-up");
        HoleSceneFixture scene({{"mug", {6.0f, 6.0f}, 0.0f}});
        const auto& sizeUps = Texts(scene).PooledSizeUpTexts();
        // This text is active when the goal comes, so a count of 0 proves that the goal also
        // clears texts already rising.
        HoleGameplayEvents::SizeUpEvent();  // an earlier growth, still rising
        scene.test.StepFrames(1);
        if (sizeUpFirst) HoleGameplayEvents::SizeUpEvent();
        HoleGameplayEvents::ScoreGoalCompletedEvent();
        if (!sizeUpFirst) HoleGameplayEvents::SizeUpEvent();
        EXPECT_EQ(ActiveCount(sizeUps), 0);
        scene.test.StepFrames(1);
        HoleGameplayEvents::SizeUpEvent();
        EXPECT_EQ(ActiveCount(sizeUps), 0);
    }
}

}  // namespace

#include "engine/render/Camera.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace {

// An axis-aligned rectangle in screen pixels. Two of them overlap only if they share more than one
// pixel on both axes, so edges that touch or rounding do not count: spans 0 to 10 and 9.5 to 20
// pass, since 9.5 + 1 is not below 10, while 0 to 10 and 8 to 20 overlap.
struct OnScreen {
    glm::vec2 min, max;
    bool Overlaps(const OnScreen& other) const {
        return min.x + 1.0f < other.max.x && other.min.x + 1.0f < max.x && min.y + 1.0f < other.max.y &&
               other.min.y + 1.0f < max.y;
    }
};

// Projects all four corners, since a rotated transform or a tilted camera can make any of them the
// outermost, and returns the box around them. The starting bounds are inverted so that the first
// corner replaces both.
OnScreen Project(const engine::Camera& camera, const engine::Transform& transform, glm::vec2 low, glm::vec2 high) {
    OnScreen area{glm::vec2(1e9f), glm::vec2(-1e9f)};
    for (const glm::vec2 corner : {low, high, glm::vec2(low.x, high.y), glm::vec2(high.x, low.y)}) {
        const glm::vec2 point(camera.WorldToScreenPoint(glm::vec3(transform.LocalToWorld() * glm::vec4(corner, 0.0f, 1.0f))));
        area.min = glm::min(area.min, point);
        area.max = glm::max(area.max, point);
    }
    return area;
}

// What a shown text puts on the screen: its letters and, for a points text, its coin.
std::vector<OnScreen> ShownTexts(engine::World& world, engine::FontLibrary& fonts) {
    const engine::Camera& camera = *engine::Camera::Main(world);
    std::vector<OnScreen> shown;
    // Measures the vertices of the generated mesh rather than the text's rectangle, so empty space
    // around the letters does not count. The label must yield at least one vertex for the bounds
    // to mean anything.
    const auto letters = [&](const engine::Text& text) {
        engine::UiMesh mesh;
        text.PopulateMesh(mesh, {1.0f, &fonts});
        glm::vec2 low(1e9f), high(-1e9f);
        for (const engine::UiVertex& vertex : mesh.vertices) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }
        return Project(camera, text.GetTransform(), low, high);
    };
    for (auto* points : world.FindObjectsOfType<game::PointsText>()) {
        // Texts below 5 % alpha count as unseen, so one may start or end beneath another while it
        // is practically invisible.
        if (points->Label()->color.a < 0.05f) continue;
        OnScreen area = letters(*points->Label());
        const engine::RectTransform::LocalRect coin =
            points->coinImage->GetGameObject().GetComponent<engine::RectTransform>()->Rect();
        const OnScreen icon = Project(camera, points->coinImage->GetTransform(), coin.min, coin.Max());
        // The label and its coin are joined into one box, which makes them a single text and keeps
        // them from being reported as overlapping each other.
        shown.push_back({glm::min(area.min, icon.min), glm::max(area.max, icon.max)});
    }
    for (auto* sizeUp : world.FindObjectsOfType<game::SizeUpText>())
        if (sizeUp->Label()->color.a >= 0.05f) shown.push_back(letters(*sizeUp->Label()));
    return shown;
}

// A burst of items tipping in one after another, and a size-up among them: one "+points" per item, and at no
// frame does a text lie over another, "SIZE UP!" included.
TEST(FloatingTextsTest, ABurstsTextsAndItsSizeUpNeverLieOverOneAnother) {
    HoleSceneFixture scene(HoleSceneFixture::Unreachable());
    engine::FontLibrary fonts;
    size_t mostShown = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // Twelve items, one on every even frame from 0 to 22: the first six are worth 2 and the
        // rest 12, so wider labels follow narrow ones.
        if (frame < 24 && frame % 2 == 0) HoleGameplayEvents::ItemCollectEvent(frame < 12 ? 2 : 12);
        // An odd frame, so the size-up falls between the collects of frames 8 and 10.
        if (frame == 9) HoleGameplayEvents::SizeUpEvent();
        scene.test.StepFrames(1);
        const std::vector<OnScreen> shown = ShownTexts(scene.World(), fonts);
        mostShown = std::max(mostShown, shown.size());
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i].Overlaps(shown[j])) << "frame " << frame << ": texts " << i << " and " << j;
    }
    // Without this the overlap checks would also pass on an empty screen.
    EXPECT_GE(mostShown, 6u) << "the burst was on screen";
}

}  // namespace
