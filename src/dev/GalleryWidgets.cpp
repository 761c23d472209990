#include "dev/GalleryWidgets.h"

#include <string>

#include "dev/PressCounter.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/look/Palette.h"
#include "game/look/Widgets.h"

namespace dev {
namespace {

using engine::GameObject;
using engine::Image;
using engine::ImageShape;
using engine::RectTransform;
using engine::Text;
using engine::Transform;
using engine::World;
namespace Palette = game::Palette;
using game::Widgets;

constexpr float EdgeMargin = 40.0f;              // reference units from the screen's edges
constexpr glm::vec2 PillSize{310.0f, 120.0f};    // reference units
constexpr float PillIcon = 88.0f;                // reference units
constexpr glm::vec2 ButtonSize{440.0f, 160.0f};  // reference units
constexpr float ButtonGap = 40.0f;               // reference units between the two buttons
constexpr float ButtonDrop = 12.0f;              // reference units the button's shadow sits below it

Image& AddPill(World& world, const char* name, Transform& parent, glm::vec2 corner) {
    const glm::vec2 inward{corner.x > 0.5f ? -EdgeMargin : EdgeMargin,
                           corner.y > 0.5f ? -EdgeMargin : EdgeMargin};
    Image& pill = Widgets::Shape(Widgets::Rect(world, name, parent, corner, PillSize, inward),
                                 ImageShape::RoundedRectangle, Palette::Pill);
    pill.cornerRadius = PillSize.y * 0.5f;
    return pill;
}

// The pill's label fills what the icon on its left leaves free.
void AddPillLabel(World& world, Transform& pill, const char* text) {
    RectTransform& rect = Widgets::Rect(world, "Label", pill, {1.0f, 0.5f},
                                        {PillSize.x - PillIcon - 56.0f, PillSize.y}, {-20.0f, 0.0f});
    Widgets::Label(rect, text, 64.0f, Palette::Ink);
}

void AddMoneyPill(World& world, Transform& root) {
    Transform& pill = AddPill(world, "Money", root, {0.0f, 1.0f}).GetTransform();
    Widgets::Icon(Widgets::Rect(world, "Coin", pill, {0.0f, 0.5f}, glm::vec2(PillIcon), {16.0f, 0.0f}),
                  engine::ImageIcon::Coin);
    AddPillLabel(world, pill, "1250");
}

// The clock sits inside a ring gauge: a faint full track under a radial fill of the time left.
void AddTimerPill(World& world, Transform& root) {
    Transform& pill = AddPill(world, "Timer", root, {1.0f, 1.0f}).GetTransform();
    RectTransform& gauge =
        Widgets::Rect(world, "Gauge", pill, {0.0f, 0.5f}, glm::vec2(PillIcon + 8.0f), {12.0f, 0.0f});
    Image& track = Widgets::Shape(gauge, ImageShape::Ring, Palette::Track);
    track.ringThickness = 12.0f;
    Image& fill = Widgets::Shape(Widgets::Rect(world, "Fill", gauge.GetTransform(), {0.5f, 0.5f},
                                               glm::vec2(PillIcon + 8.0f), glm::vec2(0.0f)),
                                 ImageShape::Ring, Palette::Mint);
    fill.ringThickness = 12.0f;
    fill.fill = engine::ImageFill::Radial360;
    fill.fillAmount = 0.65f;
    Widgets::Icon(Widgets::Rect(world, "Clock", gauge.GetTransform(), {0.5f, 0.5f},
                                glm::vec2(PillIcon - 24.0f), glm::vec2(0.0f)),
                  engine::ImageIcon::Clock);
    AddPillLabel(world, pill, "0:25");
}

void AddLevelTitle(World& world, Transform& root) {
    RectTransform& rect =
        Widgets::Rect(world, "Level", root, {0.5f, 1.0f}, {640.0f, 150.0f}, {0.0f, -200.0f});
    Text& title = Widgets::Label(rect, "LEVEL 3", 120.0f, Palette::White);
    title.outline = true;
    title.shadow = true;
}

// A rounded track with a fill over its left half; the fill cuts the rounded shape, so its left end stays
// round.
void AddProgressBar(World& world, Transform& root) {
    constexpr glm::vec2 BarSize{700.0f, 56.0f};  // reference units
    RectTransform& bar = Widgets::Rect(world, "Progress", root, {0.5f, 1.0f}, BarSize, {0.0f, -380.0f});
    Widgets::Shape(bar, ImageShape::RoundedRectangle, Palette::Track).cornerRadius = BarSize.y * 0.5f;
    RectTransform& fillRect =
        Widgets::Rect(world, "Fill", bar.GetTransform(), {0.5f, 0.5f}, BarSize, glm::vec2(0.0f));
    Image& fill = Widgets::Shape(fillRect, ImageShape::RoundedRectangle, Palette::Butter);
    fill.cornerRadius = BarSize.y * 0.5f;
    fill.fill = engine::ImageFill::Horizontal;
    fill.fillAmount = 0.5f;
}

// A rounded button with a soft drop shadow and an outlined label, centred horizontally at xOffset from the
// middle of the bottom edge. Returns the button and its label.
std::pair<engine::Button&, Text&> AddButton(World& world, Transform& root, const char* name, const char* text,
                                            float xOffset, glm::vec4 color) {
    const glm::vec2 position{xOffset, 200.0f};
    Image& drop = Widgets::Shape(Widgets::Rect(world, "Shadow", root, {0.5f, 0.0f}, ButtonSize,
                                               position - glm::vec2(0.0f, ButtonDrop)),
                                 ImageShape::RoundedRectangle, Palette::Drop);
    drop.cornerRadius = 48.0f;
    Image& face = Widgets::Shape(Widgets::Rect(world, name, root, {0.5f, 0.0f}, ButtonSize, position),
                                 ImageShape::RoundedRectangle, color);
    face.cornerRadius = 48.0f;
    face.raycastTarget = true;
    auto& button = face.GetGameObject().AddComponent<engine::Button>();
    RectTransform& labelRect =
        Widgets::Rect(world, "Label", face.GetTransform(), {0.5f, 0.5f}, ButtonSize, glm::vec2(0.0f));
    Text& label = Widgets::Label(labelRect, text, 64.0f, Palette::White);
    label.outline = true;
    return {button, label};
}

void AddButtons(World& world, Transform& root) {
    const float offset = (ButtonSize.x + ButtonGap) * 0.5f;
    auto [counted, label] = AddButton(world, root, "Tap button", "TAP ME", -offset, Palette::Coral);
    counted.GetGameObject().AddComponent<PressCounter>(counted, label);
    AddButton(world, root, "Locked button", "LOCKED", offset, Palette::Sky).first.interactable = false;
}

}  // namespace

void BuildGalleryHud(World& world) {
    World::Batch batch(world);
    GameObject& canvasObject = world.CreateObject("Hud");
    // The root rectangle exists before its children are placed (the canvas's own create runs after the
    // batch).
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<engine::Canvas>();
    canvasObject.AddComponent<engine::CanvasScaler>();
    Transform& root = canvasObject.GetTransform();
    AddLevelTitle(world, root);
    AddProgressBar(world, root);
    AddMoneyPill(world, root);
    AddTimerPill(world, root);
    AddButtons(world, root);
}

}  // namespace dev
