#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "support/GlTestWindow.h"

namespace {

using engine::CapturedImage;
using engine::GameObject;

constexpr glm::ivec3 Black{0, 0, 0};  // the clear colour of a frame without a camera

glm::ivec3 Rgb(glm::u8vec4 pixel) {
    return {pixel.r, pixel.g, pixel.b};
}
glm::ivec3 Rgb(glm::vec3 color) {
    return glm::ivec3(glm::round(color * 255.0f));
}

bool Near(glm::ivec3 a, glm::ivec3 b, int tolerance) {
    const glm::ivec3 difference = glm::abs(a - b);
    return difference.r <= tolerance && difference.g <= tolerance && difference.b <= tolerance;
}

// Pixel rectangles on the 128 x 128 test window, origin bottom-left, max exclusive.
struct PixelBox {
    glm::ivec2 min;
    glm::ivec2 max;
    bool Contains(int x, int y) const { return x >= min.x && x < max.x && y >= min.y && y < max.y; }
    PixelBox Grown(int by) const { return {min - by, max + by}; }
    int Area() const { return (max.x - min.x) * (max.y - min.y); }
};

// A world with pointer input, the UI system and the renderer drawing its list, and one overlay canvas whose
// reference resolution is the window itself: one reference unit is one pixel, so rectangles are easy to find.
class UiRenderTest : public testing_support::GlTestSuite {
protected:
    void SetUp() override {
        GlTestSuite::SetUp();
        if (IsSkipped()) return;
        input = &world.AddSystem<engine::Input>();
        ui = &world.AddSystem<engine::UiSystem>();
        renderer = &world.AddSystem<engine::Renderer>();
        ASSERT_TRUE(renderer->IsReady());
        renderer->SetUiSource([this](engine::UiDrawList& list) { ui->BuildDrawList(world, list); });
        GameObject& canvasObject = world.CreateObject("Canvas");
        canvas = &canvasObject.AddComponent<engine::Canvas>();
        canvasObject.AddComponent<engine::CanvasScaler>().referenceResolution = glm::vec2(Size);
    }

    // A rectangle centred on the screen, offset by position; BoxOf gives its pixels.
    engine::RectTransform& AddRect(const char* name, glm::vec2 size, glm::vec2 position = glm::vec2(0.0f)) {
        auto& rect = world.CreateObject(name, &canvas->GetTransform()).AddComponent<engine::RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }
    static PixelBox BoxOf(glm::vec2 size, glm::vec2 position = glm::vec2(0.0f)) {
        const glm::vec2 min = glm::vec2(Size) * 0.5f + position - size * 0.5f;
        return {glm::ivec2(min), glm::ivec2(min + size)};
    }

    CapturedImage Draw() {
        world.Step(1.0f / 60.0f);
        return renderer->CaptureFrame();
    }

    engine::World world;
    engine::Input* input = nullptr;
    engine::UiSystem* ui = nullptr;
    engine::Renderer* renderer = nullptr;
    engine::Canvas* canvas = nullptr;
};

TEST_F(UiRenderTest, LabelInksItsRectangleCrisplyAndNothingFarOutsideIt) {
    struct Case {
        const char* name;
        bool decorated;  // outline and shadow
        int reach;       // pixels the ink may spill past the rectangle: the outline's width
    };
    const Case cases[] = {{"plain", false, 0}, {"outlined with a shadow", true, 3}};
    const glm::vec2 size{100.0f, 40.0f};
    const PixelBox box = BoxOf(size);
    auto& label = AddRect("label", size).GetGameObject().AddComponent<engine::Text>();
    label.text = "SINK";
    label.fontSize = 32.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        label.outline = label.shadow = c.decorated;
        label.outlineColor = glm::vec4(0.0f, 0.0f, 1.0f, 1.0f);
        const CapturedImage image = Draw();
        int inked = 0, letters = 0, solid = 0, strays = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const glm::ivec3 pixel = Rgb(image.At(x, y));
                if (pixel == Black) continue;
                if (!box.Grown(c.reach).Contains(x, y)) ++strays;
                if (box.Contains(x, y)) ++inked;
                // Only the white letters carry red: the outline is blue and the shadow a faint plum.
                if (pixel.r > 32) ++letters;
                if (Near(pixel, glm::ivec3(255), 8)) ++solid;
            }
        EXPECT_EQ(strays, 0);
        // Four bold capitals cover a good part of their box, yet leave most of it empty: letters, not a
        // block.
        EXPECT_GT(inked, box.Area() / 8);
        EXPECT_LT(inked, box.Area() * 3 / 4);
        // Crisp: most of a letter is its full colour, with a thin antialiased edge (an atlas stretched to
        // this size blurs the edges until well over half of the letter is a fading grey).
        EXPECT_GT(solid * 5, letters * 2) << solid << " solid pixels of " << letters;
    }
}

// The left fillAmount of a bar is coloured, the rest shows what lies below. The translucent rounded case also
// pins that a shape's interior blends exactly once everywhere (no overlapping triangles darken specks of it).
TEST_F(UiRenderTest, HalfFilledBarColoursItsLeftHalfOnly) {
    struct Case {
        const char* name;
        engine::ImageShape shape;
        glm::vec4 color;
    };
    const Case cases[] = {
        {"opaque rectangle", engine::ImageShape::Rectangle, {1.0f, 0.2f, 0.1f, 1.0f}},
        {"translucent stadium", engine::ImageShape::RoundedRectangle, {0.4f, 0.9f, 0.6f, 0.5f}}};
    const glm::vec2 size{124.0f, 56.0f};  // long and round-ended, like a HUD bar
    const PixelBox box = BoxOf(size);
    auto& bar = AddRect("bar", size).GetGameObject().AddComponent<engine::Image>();
    bar.fill = engine::ImageFill::Horizontal;
    bar.fillAmount = 0.5f;
    bar.cornerRadius = size.y * 0.5f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bar.shape = c.shape;
        bar.color = c.color;
        const CapturedImage image = Draw();
        const glm::ivec3 expected = Rgb(glm::vec3(c.color) * c.color.a);  // blended over black
        const int middle = (box.min.x + box.max.x) / 2;
        const int ends = c.shape == engine::ImageShape::Rectangle ? 1 : static_cast<int>(size.y * 0.5f) + 1;
        int wrongLeft = 0, wrongRight = 0;
        for (int y = box.min.y + 1; y < box.max.y - 1; ++y) {
            for (int x = box.min.x + ends; x < middle - 1; ++x)
                wrongLeft += !Near(Rgb(image.At(x, y)), expected, 2);
            for (int x = middle + 1; x < box.max.x; ++x) wrongRight += Rgb(image.At(x, y)) != Black;
        }
        EXPECT_EQ(wrongLeft, 0) << "left half pixels not in the bar's colour";
        EXPECT_EQ(wrongRight, 0) << "right half pixels drawn";
    }
}

// Presses arrive through Input as the window queues them; the frame after each event is drawn and read.
TEST_F(UiRenderTest, HeldButtonDrawsPressedAndClicksWhileALockedOneStaysAsItIs) {
    struct Case {
        const char* name;
        bool interactable;
    };
    const Case cases[] = {{"interactable", true}, {"not interactable", false}};
    constexpr glm::vec4 Face{0.2f, 0.6f, 1.0f, 1.0f};
    const glm::vec2 size{80.0f, 40.0f};
    const PixelBox box = BoxOf(size);
    const glm::vec2 centre = glm::vec2(Size) * 0.5f;
    engine::Image& face = AddRect("button", size).GetGameObject().AddComponent<engine::Image>();
    face.color = Face;
    auto& button = face.GetGameObject().AddComponent<engine::Button>();
    int clicks = 0;
    button.AddClickAction([&] { ++clicks; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        button.interactable = c.interactable;
        const glm::ivec3 resting = Rgb(glm::vec3(button.Tint(Face)));
        // A pixel inside the resting face but outside the face squeezed to PressedScale.
        const int rim = box.max.x - 1;
        const glm::ivec3 before = Rgb(Draw().At(static_cast<int>(centre.x), static_cast<int>(centre.y)));
        EXPECT_TRUE(Near(before, resting, 2));

        input->QueuePress(centre);
        const CapturedImage held = Draw();
        const glm::ivec3 heldCentre = Rgb(held.At(static_cast<int>(centre.x), static_cast<int>(centre.y)));
        if (c.interactable) {
            EXPECT_TRUE(Near(heldCentre, Rgb(glm::vec3(Face) * engine::Button::PressedBrightness), 2));
            EXPECT_EQ(Rgb(held.At(rim, static_cast<int>(centre.y))), Black) << "held button draws smaller";
        } else {
            EXPECT_TRUE(Near(heldCentre, resting, 2)) << "a locked button does not react";
            EXPECT_TRUE(Near(Rgb(held.At(rim, static_cast<int>(centre.y))), resting, 2));
        }
        input->QueueRelease(centre);
        const glm::ivec3 after = Rgb(Draw().At(static_cast<int>(centre.x), static_cast<int>(centre.y)));
        EXPECT_TRUE(Near(after, resting, 2)) << "the look returns on release";
        EXPECT_EQ(clicks, c.interactable ? 1 : 0);
    }
}

}  // namespace
