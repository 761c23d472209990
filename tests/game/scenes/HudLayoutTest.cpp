#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Letterbox.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/hole/HoleSceneFixture.h"
#include "game/services/BannerStrip.h"

namespace {

struct ScreenRect {
    glm::vec2 min, max;
};

ScreenRect OnScreen(const engine::RectTransform& rect) {
    const glm::mat4 toScreen =
        rect.GetTransform().LocalToWorld();  // an overlay canvas: world units are pixels
    const engine::RectTransform::LocalRect local = rect.Rect();
    const glm::vec2 a{toScreen * glm::vec4(local.min, 0.0f, 1.0f)},
        b{toScreen * glm::vec4(local.Max(), 0.0f, 1.0f)};
    return {glm::min(a, b), glm::max(a, b)};
}

// Every button the hole scene's HUD holds, shown now or later (level end, continue offer, settings), lies inside
// the screen and above the banner strip, on tall phones and on the portrait picture a landscape window shows.
TEST(HudLayoutTest, EveryHoleSceneButtonStaysInsideTheScreenAndOffTheBannerStrip) {
    struct Case {
        const char* name;
        glm::ivec2 drawable;
    };
    const Case cases[] = {
        {"reference portrait", {1080, 1920}}, {"small portrait", {540, 960}},
        {"tall phone", {1080, 2400}},         {"tablet", {1536, 2048}},
        {"landscape window", {1280, 720}},    {"wide landscape window", {2560, 1080}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::HoleSceneFixture scene({});
        const engine::Letterbox box = engine::Letterbox::Fit(c.drawable);
        engine::Screen::SetSize(box.size.x, box.size.y);
        scene.StepSeconds(0.1f);
        const glm::vec2 screen{box.size};
        int buttons = 0;
        for (engine::Canvas* canvas : scene.World().FindObjectsOfType<engine::Canvas>()) {
            if (canvas->renderMode != engine::RenderMode::ScreenSpaceOverlay) continue;
            const float bannerTop = game::BannerStrip::Height * canvas->ScaleFactor();
            // Hidden panels are laid out too, parents first, as they will be when shown.
            const auto rects = canvas->GetGameObject().GetComponentsInChildren<engine::RectTransform>(true);
            for (engine::RectTransform* rect : rects) rect->Layout();
            for (engine::Button* button :
                 canvas->GetGameObject().GetComponentsInChildren<engine::Button>(true)) {
                const auto* rect = button->GetGameObject().GetComponent<engine::RectTransform>();
                ASSERT_NE(rect, nullptr);
                const ScreenRect area = OnScreen(*rect);
                const std::string name = button->GetGameObject().Name();
                // A screen-wide backdrop that takes every tap behind a panel is no control to keep clear.
                if (area.min.x <= 0.5f && area.min.y <= 0.5f && area.max.x >= screen.x - 0.5f &&
                    area.max.y >= screen.y - 0.5f)
                    continue;
                EXPECT_GE(area.min.x, -0.5f) << name;
                EXPECT_LE(area.max.x, screen.x + 0.5f) << name;
                EXPECT_LE(area.max.y, screen.y + 0.5f) << name;
                EXPECT_GE(area.min.y, bannerTop - 0.5f) << name << " reaches into the banner strip";
                ++buttons;
            }
        }
        EXPECT_GT(buttons, 0) << "the HUD's buttons were found";
    }
    engine::Screen::SetSize(540, 960);
}

}  // namespace
