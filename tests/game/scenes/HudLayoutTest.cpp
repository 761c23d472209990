#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/InterfaceColumn.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMesh.h"
#include "game/content/GameContent.h"
#include "game/core/HoleGameplayEvents.h"
#include "game/core/MakeoverBackendEvents.h"
#include "game/hole/HoleSceneFixture.h"
#include "game/hud/TimerUI.h"
#include "game/hud/joystick/Joystick.h"
#include "game/hud/settings/SettingsPanel.h"
#include "game/makeover/MakeoverSceneFixture.h"
#include "game/makeover/RoomBox.h"
#include "game/scenes/MakeoverHud.h"
#include "game/services/BannerAds.h"
#include "game/services/BannerStrip.h"
#include "game/services/TestBanner.h"

namespace {

struct ScreenRect {
    glm::vec2 min, max;
    bool Overlaps(const ScreenRect& other, float tolerance) const {
        return min.x + tolerance < other.max.x && other.min.x + tolerance < max.x && min.y + tolerance < other.max.y &&
               other.min.y + tolerance < max.y;
    }
    bool Empty() const { return max.x - min.x < 0.5f || max.y - min.y < 0.5f; }
};

// An overlay canvas: world units are pixels.
ScreenRect OnScreen(const engine::RectTransform& rect, glm::vec2 localMin, glm::vec2 localMax) {
    const glm::mat4 toScreen = rect.GetTransform().LocalToWorld();
    const glm::vec2 a{toScreen * glm::vec4(localMin, 0.0f, 1.0f)}, b{toScreen * glm::vec4(localMax, 0.0f, 1.0f)};
    return {glm::min(a, b), glm::max(a, b)};
}

ScreenRect OnScreen(const engine::RectTransform& rect) {
    const engine::RectTransform::LocalRect local = rect.Rect();
    return OnScreen(rect, local.min, local.Max());
}

// The portrait shapes from a 4:3 tablet to a 20:9 phone, and the small desktop window.
struct Shape {
    const char* name;
    glm::ivec2 drawable;
};
constexpr Shape PortraitShapes[] = {
    {"4:3 tablet", {1536, 2048}},   {"16:9 phone", {1080, 1920}},  {"20:9 phone", {1080, 2400}},
    {"19.5:9 phone", {1170, 2532}}, {"20:9 large", {1440, 3200}},  {"small window", {540, 960}},
};

bool Shown(const engine::Graphic& graphic) {
    if (!graphic.GetGameObject().ActiveInHierarchy() || !graphic.Enabled() || graphic.color.a < 0.02f) return false;
    const auto* text = dynamic_cast<const engine::Text*>(&graphic);
    return !text || !text->text.empty();
}

// A widget is what a canvas holds at its top, with everything shown inside it: the money pill, the progress
// bar, a row of buttons, a banner. A layer that draws nothing itself and spans the screen (the joystick's touch
// area, a layer of flying coins) is looked through to what it holds.
struct Widget {
    std::string name;
    ScreenRect area;
};

bool Unite(engine::Transform& node, ScreenRect& area) {
    bool any = false;
    if (!node.GetGameObject().ActiveInHierarchy()) return false;
    for (const engine::Graphic* graphic : node.GetGameObject().GetComponents<engine::Graphic>()) {
        if (!Shown(*graphic)) continue;
        const ScreenRect own = OnScreen(*node.GetGameObject().GetComponent<engine::RectTransform>());
        if (own.Empty()) continue;
        area = any ? ScreenRect{glm::min(area.min, own.min), glm::max(area.max, own.max)} : own;
        any = true;
    }
    for (engine::Transform* child : node.Children()) {
        ScreenRect inner;
        if (!Unite(*child, inner)) continue;
        area = any ? ScreenRect{glm::min(area.min, inner.min), glm::max(area.max, inner.max)} : inner;
        any = true;
    }
    return any;
}

bool CoversTheScreen(const ScreenRect& area) {
    return area.min.x <= 0.5f && area.min.y <= 0.5f && area.max.x >= static_cast<float>(engine::Screen::Width()) - 0.5f &&
           area.max.y >= static_cast<float>(engine::Screen::Height()) - 0.5f;
}

void CollectWidgets(engine::Transform& node, std::vector<Widget>& out) {
    for (engine::Transform* child : node.Children()) {
        engine::GameObject& object = child->GetGameObject();
        if (!object.ActiveInHierarchy()) continue;
        bool drawsItself = false;
        for (const engine::Graphic* graphic : object.GetComponents<engine::Graphic>()) drawsItself |= Shown(*graphic);
        const auto* rect = object.GetComponent<engine::RectTransform>();
        if (!drawsItself && rect && CoversTheScreen(OnScreen(*rect))) {
            CollectWidgets(*child, out);
            continue;
        }
        ScreenRect area;
        if (Unite(*child, area)) out.push_back({object.Name(), area});
    }
}

bool Contains(const ScreenRect& outer, const ScreenRect& inner) {
    return outer.min.x <= inner.min.x + 0.5f && outer.min.y <= inner.min.y + 0.5f &&
           outer.max.x >= inner.max.x - 0.5f && outer.max.y >= inner.max.y - 0.5f;
}

class Layout {
public:
    explicit Layout(engine::World& world) : world(world) {
        for (engine::Canvas* canvas : world.FindObjectsOfType<engine::Canvas>()) {
            if (canvas->renderMode != engine::RenderMode::ScreenSpaceOverlay || !canvas->IsRootCanvas()) continue;
            canvas->UpdateRootTransform();
            for (auto* rect : canvas->GetGameObject().GetComponentsInChildren<engine::RectTransform>(true))
                rect->Layout();
            canvases.push_back(canvas);
        }
    }

    // Every pair of shown widgets on every overlay canvas lies apart. A modal layer that covers the whole
    // screen (the curtain, a panel's backdrop) is meant to lie over everything and is left out, and a line that
    // lies wholly on its band is one picture.
    void ExpectNoOverlaps(const std::string& moment) const {
        std::vector<Widget> widgets;
        for (engine::Canvas* canvas : canvases) CollectWidgets(canvas->GetGameObject().GetTransform(), widgets);
        std::erase_if(widgets, [](const Widget& widget) { return CoversTheScreen(widget.area); });
        EXPECT_FALSE(widgets.empty()) << moment;
        for (size_t i = 0; i < widgets.size(); ++i)
            for (size_t j = i + 1; j < widgets.size(); ++j) {
                const ScreenRect &a = widgets[i].area, &b = widgets[j].area;
                EXPECT_TRUE(!a.Overlaps(b, 1.0f) || Contains(a, b) || Contains(b, a))
                    << moment << ": " << widgets[i].name << " overlaps " << widgets[j].name;
            }
    }

    // Every shown label's letters, outline included, stay inside its rectangle, and no two labels' letters
    // meet (a line running under a button's caption, say). A label that an opaque shape drawn after it hides
    // whole (a price under the pill that replaces it) is not seen, and meets nothing.
    void ExpectTextsInsideTheirBoxes(const std::string& moment) {
        std::vector<Widget> letters;
        for (engine::Canvas* canvas : canvases) {
            const auto graphics = canvas->GetGameObject().GetComponentsInChildren<engine::Graphic>(false);
            for (size_t index = 0; index < graphics.size(); ++index) {
                auto* text = dynamic_cast<engine::Text*>(graphics[index]);
                if (!text || !Shown(*text)) continue;
                engine::UiMesh mesh;
                const float pixels = canvas->ScaleFactor() * text->GetTransform().LossyScale().x;
                if (pixels < 1e-3f) continue;  // popped away to nothing
                text->PopulateMesh(mesh, {pixels, &fonts});
                if (mesh.vertices.empty()) continue;
                glm::vec2 low(1e9f), high(-1e9f);
                for (const engine::UiVertex& vertex : mesh.vertices) {
                    low = glm::min(low, vertex.position);
                    high = glm::max(high, vertex.position);
                }
                const auto& rect = *text->GetGameObject().GetComponent<engine::RectTransform>();
                const engine::RectTransform::LocalRect box = rect.Rect();
                const float slack = 0.12f * text->fontSize;  // the outline's rim
                const std::string name = moment + ": \"" + text->text + "\" (" + text->GetGameObject().Name() + ")";
                EXPECT_GE(low.x, box.min.x - slack) << name;
                EXPECT_LE(high.x, box.Max().x + slack) << name;
                EXPECT_GE(low.y, box.min.y - slack) << name;
                EXPECT_LE(high.y, box.Max().y + slack) << name;
                const ScreenRect seen = OnScreen(rect, low, high);
                bool hidden = false;
                for (size_t after = index + 1; after < graphics.size(); ++after) {
                    const engine::Graphic& later = *graphics[after];
                    if (!dynamic_cast<const engine::Image*>(&later) || !Shown(later)) continue;
                    const ScreenRect shape = OnScreen(*later.GetGameObject().GetComponent<engine::RectTransform>());
                    if (!shape.Overlaps(seen, 1.0f)) continue;
                    hidden |= later.color.a > 0.99f && Contains(shape, seen);
                }
                if (!hidden) letters.push_back({name, seen});
            }
        }
        for (size_t i = 0; i < letters.size(); ++i)
            for (size_t j = i + 1; j < letters.size(); ++j)
                EXPECT_FALSE(letters[i].area.Overlaps(letters[j].area, 1.0f))
                    << letters[i].name << " runs into " << letters[j].name;
    }

private:
    engine::World& world;
    std::vector<engine::Canvas*> canvases;
    engine::FontLibrary fonts;
};

float BannerTop() {
    const glm::vec2 screen(engine::Screen::Width(), engine::Screen::Height());
    const float scale = std::min(screen.x / 1080.0f, screen.y / 1920.0f);
    return game::BannerStrip::Height * scale;
}

void ShowBanner(engine::World& world) {
    engine::GameObject& holder = world.CreateObject("Banner holder");
    game::TestBanner::Build(world, holder.GetTransform(), game::BannerAds::TestAdIdDefault);
}

void StepTo(testing_support::HoleSceneFixture& scene, glm::ivec2 drawable) {
    const engine::InterfaceColumn box = engine::InterfaceColumn::Fit(drawable);
    engine::Screen::SetSize(box.size.x, box.size.y);
    engine::Screen::SetOrigin(box.origin.x, box.origin.y);
    scene.StepSeconds(0.1f);
}

void RestoreScreen() {
    engine::Screen::SetSize(540, 960);
    engine::Screen::SetOrigin(0, 0);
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
        StepTo(scene, c.drawable);
        const glm::vec2 screen(engine::Screen::Width(), engine::Screen::Height());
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
    RestoreScreen();
}

// The hole scene through a level, with the banner up, on every portrait shape: at the start (shop and top row),
// steering with the finger down just over the banner and pulled below it, and at the time-up's banner and
// continue offer. No two widgets overlap, every label fits its box, and the joystick stays over the banner.
TEST(HudLayoutTest, HoleSceneWidgetsNeverOverlapAndTheJoystickStaysOverTheBanner) {
    for (const Shape& shape : PortraitShapes) {
        SCOPED_TRACE(shape.name);
        testing_support::HoleSceneFixture scene({{"mug", {0.0f, 60.0f}, 0.0f}});
        ShowBanner(scene.World());
        StepTo(scene, shape.drawable);
        scene.StepSeconds(0.6f);  // the curtain has opened
        {
            Layout layout(scene.World());
            layout.ExpectNoOverlaps("start");
            layout.ExpectTextsInsideTheirBoxes("start");
        }

        auto* input = scene.World().GetSystem<engine::Input>();
        const glm::vec2 finger(static_cast<float>(engine::Screen::Width()) * 0.5f, BannerTop() + 4.0f);
        input->QueuePress(finger);
        scene.StepSeconds(0.1f);
        input->QueueMove(finger - glm::vec2(0.0f, BannerTop()));
        scene.StepSeconds(0.5f);  // the shop has left and the reset button has grown in
        {
            Layout layout(scene.World());
            layout.ExpectNoOverlaps("steering");
            const auto* joystick = scene.World().FindObjectOfType<game::Joystick>();
            ASSERT_NE(joystick, nullptr);
            EXPECT_LT(joystick->Vertical(), -0.9f) << "the finger pulls the knob down";
            for (const engine::RectTransform* part : {joystick->background, joystick->handle}) {
                ASSERT_TRUE(part->GetGameObject().ActiveInHierarchy());
                EXPECT_GE(OnScreen(*part).min.y, BannerTop() - 0.5f)
                    << part->GetGameObject().Name() << " slides under the banner";
            }
        }
        input->QueueRelease(finger);
        scene.StepSeconds(0.1f);

        game::HoleGameplayEvents::TimeUpEvent();
        scene.StepSeconds(0.9f);  // the banner rests
        {
            Layout layout(scene.World());
            layout.ExpectNoOverlaps("time up");
            layout.ExpectTextsInsideTheirBoxes("time up");
        }
        scene.StepSeconds(2.5f);  // the continue offer is open
        Layout(scene.World()).ExpectTextsInsideTheirBoxes("continue offer");
        const auto* timer = scene.World().FindObjectOfType<game::TimerUI>();
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(timer->GetTransform().LossyScale().x, 0.0f) << "the level's timer shows behind the offer's card";
    }
    RestoreScreen();
}

// The settings panel, open on a small window, a tall phone and a landscape window: its dim lies over the whole
// window, the strips beside the interface's column included, and its card is opaque, so nothing of the level
// (the timer, the top row) shows through it.
TEST(HudLayoutTest, TheSettingsDimCoversTheWholeWindowAndItsCardIsOpaque) {
    for (const glm::ivec2 drawable : {glm::ivec2(540, 960), glm::ivec2(1080, 2400), glm::ivec2(2400, 1080)}) {
        SCOPED_TRACE(std::to_string(drawable.x) + "x" + std::to_string(drawable.y));
        testing_support::HoleSceneFixture scene({{"mug", {0.0f, 60.0f}, 0.0f}});
        StepTo(scene, drawable);
        auto* settings = scene.World().FindObjectOfType<game::SettingsPanel>();
        ASSERT_NE(settings, nullptr);
        settings->Open();
        scene.StepSeconds(0.1f);
        Layout layout(scene.World());
        const engine::GameObject& panel = *settings->panel;
        const engine::Image* dim = nullptr;
        const engine::Image* card = nullptr;
        for (const engine::Image* image : panel.GetComponentsInChildren<engine::Image>()) {
            if (image->GetGameObject().Name() == "Backdrop") dim = image;
            if (image->GetGameObject().Name() == "Card") card = image;
        }
        ASSERT_NE(dim, nullptr);
        ASSERT_NE(card, nullptr);
        const ScreenRect area = OnScreen(*dim->GetGameObject().GetComponent<engine::RectTransform>());
        const glm::vec2 origin(engine::Screen::OriginX(), engine::Screen::OriginY());
        const glm::vec2 column(engine::Screen::Width(), engine::Screen::Height());
        EXPECT_LE(area.min.x, -origin.x + 0.5f);
        EXPECT_LE(area.min.y, -origin.y + 0.5f);
        EXPECT_GE(area.max.x, column.x + origin.x - 0.5f);
        EXPECT_GE(area.max.y, column.y + origin.y - 0.5f);
        EXPECT_GT(dim->color.a, 0.3f);
        EXPECT_FLOAT_EQ(card->color.a, 1.0f) << "the card is see-through";
        settings->Close();
    }
    RestoreScreen();
}

// A banner that comes up while the finger is already down, low on a small screen: base and knob rise clear of it
// at once, and the knob, pulled all the way down, stays over it.
TEST(HudLayoutTest, ABannerShownWithTheFingerDownLiftsTheJoystickClearOfIt) {
    testing_support::HoleSceneFixture scene({{"mug", {0.0f, 60.0f}, 0.0f}});
    StepTo(scene, {540, 960});
    scene.StepSeconds(0.6f);
    auto* input = scene.World().GetSystem<engine::Input>();
    const glm::vec2 finger(270.0f, 20.0f);
    input->QueuePress(finger);
    scene.StepSeconds(0.1f);
    ShowBanner(scene.World());
    input->QueueMove(finger - glm::vec2(0.0f, 200.0f));
    scene.StepSeconds(0.2f);
    const auto* joystick = scene.World().FindObjectOfType<game::Joystick>();
    ASSERT_NE(joystick, nullptr);
    EXPECT_LT(joystick->Vertical(), -0.9f) << "the finger pulls the knob down";
    for (const engine::RectTransform* part : {joystick->background, joystick->handle}) {
        ASSERT_TRUE(part->GetGameObject().ActiveInHierarchy());
        EXPECT_GE(OnScreen(*part).min.y, BannerTop() - 0.5f) << part->GetGameObject().Name() << " is under the banner";
    }
    input->QueueRelease(finger);
    scene.StepSeconds(0.1f);
}

// The makeover scene with its buttons and hints up, and at its result, on every portrait shape: no overlaps,
// every label in its box, and the room (walls and every piece of furniture of every level) spanning the
// screen's width and standing on the stage's floor over the hint, its height free to rise as far as it goes.
TEST(HudLayoutTest, MakeoverSceneFramesTheWholeRoomAndItsWidgetsNeverOverlap) {
    const auto& room = game::GameContent::Get().room;
    ASSERT_TRUE(room.has_value());
    const game::RoomBox box = game::RoomBox::Of(*room);
    for (const Shape& shape : PortraitShapes) {
        SCOPED_TRACE(shape.name);
        testing_support::MakeoverSceneFixture scene({{3, 2, 1, 0}, {4, 2, 1, 0}, 1});
        ShowBanner(scene.World());
        engine::Screen::SetSize(shape.drawable.x, shape.drawable.y);
        scene.test.StepSeconds(2.5f);  // the opening banner has gone and the buttons are up
        {
            Layout layout(scene.World());
            layout.ExpectNoOverlaps("buttons");
            layout.ExpectTextsInsideTheirBoxes("buttons");
        }

        const auto* camera = engine::Camera::Main(scene.World());
        ASSERT_NE(camera, nullptr);
        const glm::vec2 screen(engine::Screen::Width(), engine::Screen::Height());
        const float unit = std::min(screen.x / 1080.0f, screen.y / 1920.0f);
        const float stageBottom = game::MakeoverHud::StageBottom * unit;
        glm::vec2 low(1e9f), high(-1e9f);
        for (const glm::vec3& corner : box.Corners()) {
            const glm::vec3 point = camera->WorldToScreenPoint(corner);
            ASSERT_GT(point.z, 0.0f) << "a corner of the room is behind the camera";
            low = glm::min(low, glm::vec2(point));
            high = glm::max(high, glm::vec2(point));
        }
        EXPECT_NEAR(low.x, 0.0f, 1.0f) << "the room spans the screen's width";
        EXPECT_NEAR(high.x, screen.x, 1.0f) << "the room spans the screen's width";
        EXPECT_NEAR(low.y, stageBottom, 1.0f) << "the room stands on the stage's floor, over the hint and the buttons";

        game::MakeoverBackendEvents::MakeoverSceneEndEvent(true);
        scene.test.StepSeconds(1.3f);  // the result's banner rests
        Layout layout(scene.World());
        layout.ExpectNoOverlaps("result");
        layout.ExpectTextsInsideTheirBoxes("result");
    }
    engine::Screen::SetSize(540, 960);
}

// In a landscape window the whole room, every corner of it, stands between the stage's floor and the window's top
// edge: spanning the width would cut the furniture off.
TEST(HudLayoutTest, InALandscapeWindowTheMakeoverShowsTheWholeRoom) {
    const auto& room = game::GameContent::Get().room;
    ASSERT_TRUE(room.has_value());
    const game::RoomBox box = game::RoomBox::Of(*room);
    testing_support::MakeoverSceneFixture scene({{3, 2, 1, 0}, {4, 2, 1, 0}, 1});
    const engine::InterfaceColumn column = engine::InterfaceColumn::Fit({2400, 1080});
    engine::Screen::SetSize(column.size.x, column.size.y);
    engine::Screen::SetOrigin(column.origin.x, column.origin.y);
    scene.test.StepSeconds(0.5f);
    const auto* camera = engine::Camera::Main(scene.World());
    ASSERT_NE(camera, nullptr);
    const float unit = std::min(column.size.x / 1080.0f, column.size.y / 1920.0f);
    glm::vec2 low(1e9f), high(-1e9f);
    for (const glm::vec3& corner : box.Corners()) {
        const glm::vec3 point = camera->WorldToScreenPoint(corner);
        low = glm::min(low, glm::vec2(point));
        high = glm::max(high, glm::vec2(point));
    }
    EXPECT_GE(low.x, -static_cast<float>(column.origin.x) - 1.0f);
    EXPECT_LE(high.x, static_cast<float>(column.size.x + column.origin.x) + 1.0f);
    EXPECT_NEAR(low.y, game::MakeoverHud::StageBottom * unit, 1.0f) << "on the stage's floor";
    EXPECT_LE(high.y, static_cast<float>(column.size.y) + 1.0f) << "the room is cut at the top";
    RestoreScreen();
}

}  // namespace
