/*
 * Checks where rectangles land when the window, their anchors, their size or their parent changes.
 * Each test builds its own UiTestWorld, makes the change through RectTransform, Transform or
 * Screen, steps a frame so the layout runs, and compares sizes in canvas units or positions in
 * pixels. The canvas scale factor links the two: a 540 x 960 window gives 0.5, so the canvas still
 * measures 1080 x 1920 units there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "support/UiTestWorld.h"

namespace {

using testing_support::UiTestWorld;

// A window size and match value with the scale they must give. Match 0 takes the width ratio to
// 1080, match 1 the height ratio to 1920, and 0.5 their geometric mean: 200 x 200 gives
// sqrt(0.1852 * 0.1042), about 0.139.
struct ScalerCase {
    int width;
    int height;
    float match;
    float expectedScale;
};

// A 100 x 100 box anchored to the top-right corner, 100 units in from both edges: its centre on screen shows
// that the scale factor and the anchors follow the window.
TEST(CanvasLayoutTest, ScalerAndAnchorsFollowTheWindowSize) {
    const ScalerCase cases[] = {
        {1080, 1920, 0.5f, 1.0f},
        {540, 960, 0.5f, 0.5f},
        {1920, 1080, 0.0f, 1920.0f / 1080.0f},
        {1920, 1080, 1.0f, 1080.0f / 1920.0f},
        {200, 200, 0.5f, std::sqrt((200.0f / 1080.0f) * (200.0f / 1920.0f))},
    };
    UiTestWorld scene;
    engine::RectTransform& box = scene.AddRect("box", scene.Root(), {100, 100}, {-100, -100});
    box.SetAnchors({1, 1});
    for (const ScalerCase& each : cases) {
        SCOPED_TRACE(testing::Message() << each.width << "x" << each.height << " match " << each.match);
        engine::Screen::SetSize(each.width, each.height);
        scene.scaler->matchWidthOrHeight = each.match;
        scene.StepFrames(1);
        const float scale = scene.canvas->ScaleFactor();
        EXPECT_NEAR(scale, each.expectedScale, 1e-4f);
        const glm::vec3 centre = box.GetTransform().Position();
        // The corner is taken in pixels but the offset in units, so only the offset shrinks with
        // the scale: at 540 x 960 the centre is at 540 - 50 = 490 and 960 - 50 = 910.
        EXPECT_NEAR(centre.x, static_cast<float>(each.width) - 100.0f * scale, 1e-2f);
        EXPECT_NEAR(centre.y, static_cast<float>(each.height) - 100.0f * scale, 1e-2f);
    }
}

TEST(CanvasLayoutTest, StretchedRectangleFollowsItsParentAndKeepsMargins) {
    UiTestWorld scene(540, 960);
    engine::RectTransform& panel = scene.AddRect("panel", scene.Root(), {0, 0});
    panel.SetAnchors({0, 0}, {1, 0.5f});
    panel.SetSizeDelta({-80, -40});  // 40 units in from the sides, 20 from top and bottom
    scene.StepFrames(1);
    // The anchors span the full width and the lower half, and the size delta is added to that
    // span: 1080 - 80 = 1000 and 960 - 40 = 920.
    EXPECT_EQ(panel.Size(), glm::vec2(1000, 920));
    engine::Screen::SetSize(540, 540);
    scene.StepFrames(1);
    const float scale = scene.canvas->ScaleFactor();
    EXPECT_NEAR(panel.Size().x, 540.0f / scale - 80.0f, 1e-2f);
    // Equal margins leave the centre in the middle of the anchored span, a quarter of the way up
    // the window: 135 pixels of 540.
    EXPECT_NEAR(panel.GetTransform().Position().y, 540.0f * 0.25f, 1e-2f);
}

TEST(CanvasLayoutTest, MovingTheTransformMovesTheAnchoredPosition) {
    UiTestWorld scene;
    engine::RectTransform& text = scene.AddRect("text", scene.Root(), {100, 50});
    text.SetAnchors({0.5f, 1.0f});
    text.SetAnchoredPosition({0, -200});
    text.GetTransform().SetLocalPosition(text.GetTransform().LocalPosition() + glm::vec3(30, 10, 0));
    // Read before any frame is stepped: the move must reach the anchored position at once, or the
    // next layout would put the text back at its old place.
    EXPECT_EQ(text.AnchoredPosition(), glm::vec2(30, -190));
    scene.StepFrames(1);
    // The anchor is the top centre, 540, 1920, so 30, -190 from it is 570, 1730.
    EXPECT_EQ(text.GetTransform().Position(), glm::vec3(570, 1730, 0));
}

TEST(CanvasLayoutTest, ScreenPointConvertsIntoARectangleAndBack) {
    UiTestWorld scene(540, 960);
    engine::RectTransform& box = scene.AddRect("box", scene.Root(), {200, 200}, {100, 0});
    scene.StepFrames(1);
    glm::vec2 local;
    ASSERT_TRUE(engine::ScreenPointToLocalPointInRectangle(box, {320, 500}, nullptr, local));
    // Box centre sits at screen (270 + 50, 480); 0.5 pixels per unit.
    EXPECT_NEAR(local.x, 0.0f, 1e-3f);
    // The point is 20 pixels above the box centre, and 20 / 0.5 = 40 units.
    EXPECT_NEAR(local.y, 40.0f, 1e-3f);
}

// Sizes and positions are cached between layouts: every change that moves a rectangle must still reach it, and a
// frame in which nothing changed must leave the cache standing.
TEST(CanvasLayoutTest, CachedLayoutFollowsResizesReparentingAndNewParents) {
    UiTestWorld scene(540, 960);
    engine::RectTransform& left = scene.AddRect("left", scene.Root(), {200, 400});
    left.SetAnchors({0, 0.5f});
    engine::RectTransform& right = scene.AddRect("right", scene.Root(), {300, 300});
    right.SetAnchors({1, 0.5f});
    engine::RectTransform& badge = scene.AddRect("badge", left.GetTransform(), {0, 0});
    // With no size and no offset, the badge sits exactly on its parent's top-right corner, so its
    // local position reads as half the parent's size.
    badge.SetAnchors({1, 1});
    scene.StepFrames(2);
    // Taken after two frames, once the new rectangles have been laid out, so that a later change
    // in the version can only come from the idle frames.
    const std::uint64_t settled = engine::RectTransform::LayoutVersion();
    scene.StepFrames(3);
    EXPECT_EQ(engine::RectTransform::LayoutVersion(), settled) << "a frame without changes relaid the UI out";
    EXPECT_EQ(glm::vec2(badge.GetTransform().LocalPosition()), glm::vec2(100, 200));

    left.SetSizeDelta({200, 600});
    scene.StepFrames(1);
    EXPECT_EQ(glm::vec2(badge.GetTransform().LocalPosition()), glm::vec2(100, 300));

    badge.GetTransform().SetParent(&right.GetTransform());
    scene.StepFrames(1);
    EXPECT_EQ(glm::vec2(badge.GetTransform().LocalPosition()), glm::vec2(150, 150));

    engine::Screen::SetSize(540, 540);
    scene.StepFrames(1);
    const float scale = scene.canvas->ScaleFactor();
    EXPECT_NEAR(right.GetTransform().Position().x, 540.0f, 1e-2f);
    EXPECT_NEAR(right.GetTransform().Position().y, 270.0f, 1e-2f);
    EXPECT_NEAR(badge.GetTransform().Position().x, 540.0f + 150.0f * scale, 1e-2f);

    // A stretched rectangle added between a parent and its child puts the child's anchors on its own rect.
    engine::GameObject& frame = scene.world.CreateObject("frame", &right.GetTransform());
    engine::RectTransform& frameRect = frame.AddComponent<engine::RectTransform>();
    // Both anchors meet in one point, so the size delta is the whole size: a 100 x 100 frame whose
    // corner is 50, 50 from its centre.
    frameRect.SetAnchors({0, 0});
    frameRect.SetSizeDelta({100, 100});
    badge.GetTransform().SetParent(&frame.GetTransform());
    scene.StepFrames(1);
    EXPECT_EQ(badge.Size(), glm::vec2(0, 0));
    EXPECT_EQ(glm::vec2(badge.GetTransform().LocalPosition()), glm::vec2(50, 50));
}

}  // namespace
