/*
 * Prepares the texts that pop at the hole without creating one yet. Build makes a layer under the
 * hole with one parent for each kind of text, then gives GameplayUI those parents and the two
 * template functions. A template, when called, makes a root with the text's component and, under
 * it, a world-space canvas with the label. Scales multiply down this chain: hole, parent, then
 * canvas.
 */
#include "game/scenes/FloatingTextsBuilder.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hud/GameplayUI.h"
#include "game/hud/LookAtCamera.h"
#include "game/hud/PointsText.h"
#include "game/hud/SizeUpText.h"
#include "game/look/Palette.h"
#include "game/look/Widgets.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::World;

constexpr glm::vec2 Centre{0.5f};
constexpr float UnitsPerWorldUnit = 100.0f;  // the texts' canvases are laid out in hundredths
// Where the texts start, from the hole's centre at scale 1 (world units), and how far their parents stretch
// the rise: a text climbs EndY - StartY of its parent's units.
constexpr glm::vec3 PointsAt{0.0f, 0.3f, -0.6f};
// The 220-unit points canvas is 2.2 units wide under its root and 4.4 under this parent, before
// the hole's own scale.
constexpr float PointsParentScale = 2.0f;
constexpr glm::vec3 SizeUpAt{0.0f, 0.3f, -1.3f};
constexpr float SizeUpParentScale = 2.2f;
constexpr glm::vec2 PointsCanvasSize{220.0f, 60.0f};  // canvas units
constexpr float PointsFontSize = 40.0f;               // canvas units per em
constexpr float CoinSize = 34.0f;                     // canvas units
constexpr glm::vec2 SizeUpCanvasSize{360.0f, 80.0f};  // canvas units
constexpr float SizeUpFontSize = 46.0f;               // canvas units per em

// The shrinking scale sits on the canvas object and not on the text's root, so moving the root is
// still measured in the parent's units.
engine::RectTransform& TextCanvas(World& world, Transform& parent, glm::vec2 size) {
    GameObject& canvasObject = world.CreateObject("Text canvas", &parent);
    canvasObject.GetTransform().SetLocalScale(glm::vec3(1.0f / UnitsPerWorldUnit));
    auto& rect = canvasObject.AddComponent<engine::RectTransform>();
    rect.SetSize(size);
    canvasObject.AddComponent<engine::Canvas>().renderMode = engine::RenderMode::WorldSpace;
    return rect;
}

engine::Text& Outlined(engine::Text& label) {
    label.outline = true;
    label.outlineColor = Palette::Ink;
    label.shadow = true;
    label.wrap = false;
    return label;
}

GameObject& PointsTextTemplate(World& world, Transform* parent) {
    GameObject& root = world.CreateObject("Points text", parent);
    Transform& canvas = TextCanvas(world, root.GetTransform(), PointsCanvasSize).GetTransform();
    // Half the canvas plus a quarter of a coin: 110 + 8.5 = 118.5. The coin is offset 6 further,
    // to 124.5, and the label is right-aligned, so the number ends beside the coin however many
    // digits it has.
    const float labelWidth = PointsCanvasSize.x * 0.5f + CoinSize * 0.25f;
    engine::Text& label =
        Outlined(Widgets::Label(Widgets::Rect(world, "Points", canvas, {0.0f, 0.5f},
                                              {labelWidth, PointsCanvasSize.y}, glm::vec2(0.0f)),
                                "+0", PointsFontSize, Palette::White));
    label.horizontalAlignment = engine::HorizontalAlignment::Right;
    engine::Image& coin = Widgets::Icon(
        Widgets::Rect(world, "Coin", canvas, {0.0f, 0.5f}, glm::vec2(CoinSize), {labelWidth + 6.0f, 0.0f}),
        engine::ImageIcon::Coin);
    root.AddComponent<PointsText>().coinImage = &coin;
    return root;
}

GameObject& SizeUpTextTemplate(World& world, Transform* parent) {
    GameObject& root = world.CreateObject("Size-up text", parent);
    Transform& canvas = TextCanvas(world, root.GetTransform(), SizeUpCanvasSize).GetTransform();
    engine::Text& label = Outlined(
        Widgets::Label(Widgets::Rect(world, "Size up", canvas, Centre, SizeUpCanvasSize, glm::vec2(0.0f)),
                       "SIZE UP!", SizeUpFontSize, Palette::Butter));
    // Must follow Outlined, which sets the outline to Ink.
    label.outlineColor = Palette::Coral;
    root.AddComponent<SizeUpText>();
    return root;
}

GameObject& TextParent(World& world, const char* name, Transform& layer, glm::vec3 at, float scale) {
    GameObject& parent = world.CreateObject(name, &layer);
    parent.GetTransform().SetLocalPosition(at);
    parent.GetTransform().SetLocalScale(glm::vec3(scale));
    // On the parent, so the texts under it share one turn.
    parent.AddComponent<LookAtCamera>();
    return parent;
}

}  // namespace

void FloatingTextsBuilder::Build(World& world, GameObject& hole, GameObject& cameraRig) {
    GameObject& layer = world.CreateObject("Gameplay UI", &hole.GetTransform());
    auto& texts = layer.AddComponent<GameplayUI>();
    // Stored as functions, so their signatures must match GameplayUI's fields; nothing is built
    // until one is called.
    texts.pointsText = PointsTextTemplate;
    texts.sizeUpText = SizeUpTextTemplate;
    texts.pointsParent =
        &TextParent(world, "Points texts", layer.GetTransform(), PointsAt, PointsParentScale);
    texts.sizeUpParent =
        &TextParent(world, "Size-up texts", layer.GetTransform(), SizeUpAt, SizeUpParentScale);
    texts.holeParent = &hole;
    texts.holeCameraParent = &cameraRig;
}

}  // namespace game
