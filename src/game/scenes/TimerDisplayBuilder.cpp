/*
 * Builds a small world-space canvas under the hole and wires its parts into a TimerUI. The pill is
 * the root of the display; the ring with its fill and clock sits at the left end and the label
 * takes the remaining width. The code runs once and opens no batch of its own: TimerUI receives
 * its pointers at the very end, so the caller's batch has to stay open until Build returns.
 */
#include "game/scenes/TimerDisplayBuilder.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hud/TimerUI.h"
#include "game/look/Palette.h"
#include "game/look/Widgets.h"

namespace game {
namespace {

constexpr float UnitsPerWorldUnit = 100.0f;          // the canvas is laid out in hundredths
constexpr glm::vec3 CanvasOffset{0.0f, 0.9f, 1.9f};  // world units from the hole at scale 1: beyond its rim
constexpr float FacingCameraDegrees = 45.0f;         // the camera's pitch, so the pill faces it
constexpr glm::vec2 PillSize{250.0f, 100.0f};        // canvas units
constexpr float RingDiameter = 84.0f;                // canvas units
constexpr float RingThickness = 12.0f;               // canvas units
constexpr float ClockSize = 54.0f;                   // canvas units
// Matches the space above and below the ring, (100 - 84) / 2 = 8, so the ring sits evenly in the
// pill's round end.
constexpr float RingInset = 8.0f;                    // canvas units from the pill's left end
constexpr float LabelFontSize = 66.0f;               // canvas units per em

}  // namespace

engine::GameObject& TimerDisplayBuilder::Build(engine::World& world, engine::GameObject& hole,
                                engine::GameObject& cameraRig) {
    engine::GameObject& canvasObject = world.CreateObject("Timer canvas", &hole.GetTransform());
    canvasObject.GetTransform().SetLocalPosition(CanvasOffset);
    canvasObject.GetTransform().SetLocalRotation(
        glm::angleAxis(glm::radians(FacingCameraDegrees), glm::vec3(1, 0, 0)));
    // Turns the pill's 250 by 100 canvas units into 2.5 by 1 world units while the hole's scale is
    // 1. As a child of the hole the canvas also inherits its scale: at 2 the offset above becomes
    // 1.8 up and 3.8 along z.
    canvasObject.GetTransform().SetLocalScale(glm::vec3(1.0f / UnitsPerWorldUnit));
    canvasObject.AddComponent<engine::RectTransform>().SetSize(PillSize);
    canvasObject.AddComponent<engine::Canvas>().renderMode = engine::RenderMode::WorldSpace;

    engine::RectTransform& root =
        Widgets::Rect(world, "Timer", canvasObject.GetTransform(), {0.5f, 0.5f}, PillSize, glm::vec2(0.0f));
    Widgets::Shape(root, engine::ImageShape::RoundedRectangle, Palette::Pill).cornerRadius =
        PillSize.y * 0.5f;

    engine::RectTransform& ring = Widgets::Rect(world, "Timer ring", root.GetTransform(), {0.0f, 0.5f},
                                                glm::vec2(RingDiameter), {RingInset, 0.0f});
    Widgets::Shape(ring, engine::ImageShape::Ring, Palette::Track).ringThickness = RingThickness;
    // Same size, centre and thickness as the ring under it, so where the fill has been cut away
    // the ring's track colour shows in its place.
    engine::RectTransform& fillRect = Widgets::Rect(world, "Timer fill", ring.GetTransform(), {0.5f, 0.5f},
                                                    glm::vec2(RingDiameter), glm::vec2(0.0f));
    engine::Image& fill = Widgets::Shape(fillRect, engine::ImageShape::Ring, Palette::Mint);
    fill.ringThickness = RingThickness;
    fill.fill = engine::ImageFill::Radial360;
    Widgets::Icon(Widgets::Rect(world, "Timer clock", ring.GetTransform(), {0.5f, 0.5f}, glm::vec2(ClockSize),
                                glm::vec2(0.0f)),
                  engine::ImageIcon::Clock);

    // 250 - 8 - 84 = 158: anchored to the pill's right end, the label's box starts exactly where
    // the ring stops.
    const float labelWidth = PillSize.x - RingInset - RingDiameter;
    engine::RectTransform& labelRect = Widgets::Rect(world, "Timer text", root.GetTransform(), {1.0f, 0.5f},
                                                     {labelWidth, PillSize.y}, glm::vec2(0.0f));
    engine::Text& label = Widgets::Label(labelRect, "0:00", LabelFontSize, Palette::White);
    label.outline = true;
    label.outlineColor = Palette::Ink;
    label.shadow = true;
    label.wrap = false;

    auto& timer = root.GetGameObject().AddComponent<TimerUI>();
    // Mask and image are one and the same here; the radial fill set above is what lets a
    // fillAmount cut it as a sector.
    timer.fillMask = &fill;
    timer.fillImage = &fill;
    timer.timerBackground = &root;
    timer.timerText = &label;
    // The hole and the camera rig are both needed, since the display's scale is worked out from
    // the ratio of the two.
    timer.holeParent = &hole;
    timer.holeCameraParent = &cameraRig;
    return canvasObject;
}

}  // namespace game
