/*
 * Checks where the finish banner comes to rest on the screen. For several hole sizes it builds a
 * level scene, scales the hole and its camera rig, starts play, raises TimeUp and waits for the
 * banner to slide in. The banner's and the countdown background's rectangles are then turned into
 * pixel spans and compared.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/hole/HoleSize.h"
#include "game/hud/LevelEndSteps.h"
#include "game/hud/TimerUI.h"

namespace {

using namespace testing_support::level_end;

struct Span {
    // Both ends start far outside the screen on the wrong side, so the first point added replaces
    // them.
    glm::vec2 min{1e9f};
    glm::vec2 max{-1e9f};
};

// Where a rectangle lands on the screen, in pixels.
Span OnScreen(const engine::RectTransform& rect) {
    const auto* canvas = rect.GetGameObject().GetComponentInParent<engine::Canvas>();
    // Without a canvas or an event camera there is no projection, and the world position is taken
    // as pixels.
    const engine::Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    const auto local = rect.Rect();
    Span span;
    // All four corners are needed: once rotated or seen in perspective, two opposite ones may not
    // bound the rectangle.
    for (const glm::vec2 corner : {local.min, local.Max(), glm::vec2(local.min.x, local.Max().y),
                                   glm::vec2(local.Max().x, local.min.y)}) {
        const glm::vec3 world = rect.GetTransform().TransformPoint(glm::vec3(corner, 0.0f));
        const glm::vec2 at(camera ? engine::WorldToScreenPoint(camera, world) : world);
        span.min = glm::min(span.min, at);
        span.max = glm::max(span.max, at);
    }
    return span;
}

TEST(BannerClearanceTest, TheRestingBannerIsCentredAndClearOfTheCountdownWhateverTheHolesSize) {
    // Hole scales as a level's size-ups and upgrades reach them, with the camera rig following by its ratio.
    for (const float hole : {1.0f, 2.5f, 4.0f, 6.0f, 8.0f}) {
        SCOPED_TRACE(hole);
        HoleSceneFixture scene({{"mug", {6.0f, 6.0f}, 0.0f}}, 4);
        engine::World& world = scene.World();
        world.FindObjectByName("Hole")->GetTransform().SetLocalScale(glm::vec3(hole));
        // The rig grows by a fixed share of the hole's growth: at hole scale 1 it stays 1, at 4 it
        // is 1 + 3 × the ratio.
        world.FindObjectByName("Hole camera rig")
            ->GetTransform()
            .SetLocalScale(glm::vec3(1.0f + game::HoleSize::CameraIncreaseRatio * (hole - 1.0f)));
        StartPlaying(scene);
        HoleGameplayEvents::TimeUpEvent();
        scene.StepSeconds(0.85f);  // slid in, resting

        const Span band = OnScreen(*HudObject(world, "Finish text").GetComponent<engine::RectTransform>());
        const Span pill = OnScreen(*world.FindObjectOfType<game::TimerUI>()->timerBackground);
        EXPECT_NEAR((band.min.x + band.max.x) * 0.5f, engine::Screen::Width() * 0.5f, 1.0f);
        // Either side of the countdown will do, as long as the two do not overlap vertically.
        EXPECT_TRUE(band.min.y > pill.max.y || band.max.y < pill.min.y) << "the band clears the pill";
        EXPECT_LT(band.max.y, static_cast<float>(engine::Screen::Height()));
    }
}

}  // namespace
