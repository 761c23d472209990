/*
 * Builds the gallery HUD in a headless world and tests it from the outside, through the vertices
 * it draws, the rectangles of its named widgets and simulated taps. The fixture sets the
 * process-wide screen size, adds the systems, builds the HUD and steps one frame, so a test starts
 * with a HUD that has already been through a frame. Taps go through the input queue and the
 * stepped frames, as a player's would, and not straight to the button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dev/GalleryWidgets.h"
#include "dev/PressCounter.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "support/TestWorld.h"

namespace {

// An axis-aligned box in screen pixels. The comparisons are strict, so boxes that merely share an
// edge do not overlap: x from 0 to 10 against x from 10 to 20 fails on 10 < 10.
struct ScreenBox {
    glm::vec2 min;
    glm::vec2 max;
    bool Overlaps(const ScreenBox& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};

// The gallery HUD on its own, headless, on a screen of the given size (restored afterwards).
class GalleryHud : public testing_support::TestWorld {
public:
    GalleryHud(int width, int height)
        : savedWidth(engine::Screen::Width()), savedHeight(engine::Screen::Height()) {
        // The old size has been read in the initialiser list by now. The new one must be set
        // before the HUD is built and stepped, or the layout would be worked out for the wrong
        // screen.
        engine::Screen::SetSize(width, height);
        input = &world.AddSystem<engine::Input>();
        world.AddSystem<engine::TweenSystem>();
        ui = &world.AddSystem<engine::UiSystem>();
        dev::BuildGalleryHud(world);
        StepFrames(1);
    }
    // The size is static state, so leaving it changed would alter the screen for later tests in
    // the process.
    ~GalleryHud() { engine::Screen::SetSize(savedWidth, savedHeight); }

    // The widget's rectangle in screen pixels (HUD widgets are neither rotated nor scaled in their tree).
    ScreenBox BoxOf(const std::string& name) const {
        const engine::GameObject* object = world.FindObjectByName(name);
        EXPECT_NE(object, nullptr) << name;
        // EXPECT_NE records the failure but does not stop the function, so this return keeps the
        // null pointer from being used below.
        if (!object) return {};
        const auto* rect = object->GetComponent<engine::RectTransform>();
        const engine::RectTransform::LocalRect local = rect->Rect();
        // The local rectangle is relative to the pivot, so its corners are scaled and then moved
        // by the pivot's position. With the pivot at (100, 50), scale 0.5 and a local min of (-20,
        // -10), the screen min is (90, 45). The x scale serves both axes, which holds only for
        // uniform scaling.
        const glm::vec3 pivot = rect->GetTransform().Position();
        const float scale = rect->GetTransform().LossyScale().x;
        return {glm::vec2(pivot) + local.min * scale, glm::vec2(pivot) + local.Max() * scale};
    }
    glm::vec2 CentreOf(const std::string& name) const {
        const ScreenBox box = BoxOf(name);
        return (box.min + box.max) * 0.5f;
    }
    // Press and release each get a frame of their own, so the UI sees the pointer down in one
    // frame and up in the next.
    void Tap(glm::vec2 position) {
        input->QueuePress(position);
        StepFrames(1);
        input->QueueRelease(position);
        StepFrames(1);
    }

    engine::Input* input = nullptr;
    engine::UiSystem* ui = nullptr;

private:
    int savedWidth;
    int savedHeight;
};

// What a player sees at every window size the gallery is shown at: everything drawn lies on screen, and the
// widgets the scaler places from different edges never run into each other.
TEST(GalleryWidgetsTest, HudStaysOnScreenWithoutOverlapsAtEverySize) {
    // Two sizes share the 9:16 shape at different scales; 4:3 and the small square change the
    // shape as well.
    const glm::ivec2 sizes[] = {{1080, 1920}, {540, 960}, {800, 600}, {200, 200}};
    const std::vector<std::string> widgets = {"Level", "Progress",   "Money",
                                              "Timer", "Tap button", "Locked button"};
    for (const glm::ivec2 size : sizes) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        GalleryHud hud(size.x, size.y);
        engine::UiDrawList list;
        hud.ui->BuildDrawList(hud.world, list);
        ASSERT_FALSE(list.vertices.empty());
        int offScreen = 0;
        // Each vertex outside adds one to the count; a vertex exactly on the border still counts
        // as on screen.
        for (const engine::UiVertex& vertex : list.vertices)
            offScreen += vertex.position.x < 0.0f || vertex.position.y < 0.0f ||
                         vertex.position.x > static_cast<float>(size.x) ||
                         vertex.position.y > static_cast<float>(size.y);
        EXPECT_EQ(offScreen, 0);
        // Starting b at a + 1 tests each pair once, 15 for the six names, and never a box against
        // itself, which would overlap.
        for (size_t a = 0; a < widgets.size(); ++a)
            for (size_t b = a + 1; b < widgets.size(); ++b)
                EXPECT_FALSE(hud.BoxOf(widgets[a]).Overlaps(hud.BoxOf(widgets[b])))
                    << widgets[a] << " / " << widgets[b];
    }
}

TEST(GalleryWidgetsTest, TapButtonCountsItsClicksAndPulsesWhileTheLockedOneStaysPut) {
    GalleryHud hud(540, 960);
    engine::GameObject& tap = *hud.world.FindObjectByName("Tap button");
    auto& counter = *tap.GetComponent<dev::PressCounter>();
    const engine::Text& label = *tap.GetComponentInChildren<engine::Text>();
    EXPECT_EQ(label.text, "TAP ME");

    hud.Tap(hud.CentreOf("Tap button"));
    hud.Tap(hud.CentreOf("Tap button"));
    EXPECT_EQ(counter.Presses(), 2);
    EXPECT_EQ(label.text, "PRESSED 2");
    // The pulse has begun: the button is swollen, and it settles back to its own size.
    EXPECT_GT(tap.GetTransform().LocalScale().x, 1.0f);
    // The extra 0.1 s takes the clock past the end of the pulse, so the scale can be compared
    // exactly with 1.
    hud.StepSeconds(dev::PressCounter::PulseSeconds + 0.1f);
    EXPECT_EQ(tap.GetTransform().LocalScale(), glm::vec3(1.0f));

    engine::GameObject& locked = *hud.world.FindObjectByName("Locked button");
    EXPECT_FALSE(locked.GetComponent<engine::Button>()->interactable);
    hud.Tap(hud.CentreOf("Locked button"));
    EXPECT_EQ(counter.Presses(), 2);
    EXPECT_EQ(locked.GetComponentInChildren<engine::Text>()->text, "LOCKED");
}

}  // namespace
