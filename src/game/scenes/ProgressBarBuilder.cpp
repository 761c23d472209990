/*
 * Lays out a badge and a progress bar once, under the HUD transform it is given, and wires the
 * built objects into the components that drive them. The helpers create shapes and labels through
 * Widgets and add corner radius or outline. Build makes the badge first, then the bar's layers
 * from back to front, and last the PointsUI that points at those layers. The components hold plain
 * pointers, so the built objects must live as long as they are used.
 */
#include "game/scenes/ProgressBarBuilder.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hud/HighScoreBox.h"
#include "game/hud/LevelNumber.h"
#include "game/hud/PointsUI.h"
#include "game/look/Palette.h"
#include "game/look/Widgets.h"

namespace game {
namespace {

using engine::ImageShape;
using engine::RectTransform;
using engine::Transform;
using engine::World;

constexpr glm::vec2 Centre{0.5f};
constexpr glm::vec2 TopLeft{0.0f, 1.0f};
constexpr float BadgeDiameter = 128.0f;   // reference units
constexpr float BadgeFontSize = 56.0f;    // reference units per em
// 12 CSS pixels on a 360 px wide phone, the smallest a label may be read at; the badge is as wide as the
// word needs where it sits.
constexpr float CaptionFontSize = 36.0f;  // reference units per em
constexpr float PillPadding = 14.0f;      // reference units of cream around the track
constexpr float CompletedFontSize = 40.0f;
constexpr glm::vec2 TickSize{8.0f, 68.0f};  // reference units, a little taller than the track
constexpr float MarkerArrow = 36.0f;        // reference units
// The arrow's lower edge lies at 58 - 36 / 2 = 40, level with the pill's top: 26 for half the
// track plus 14 of padding. A change to the bar's height or to PillPadding has to be carried over
// here.
constexpr float MarkerArrowY = 58.0f;       // reference units above the bar's centre, just over the pill

// Reads the height once, so rect needs its final size before the call; a later resize keeps the
// old radius. The track gets 52 / 2 = 26, which makes its ends half circles.
engine::Image& Rounded(RectTransform& rect, glm::vec4 color) {
    engine::Image& image = Widgets::Shape(rect, ImageShape::RoundedRectangle, color);
    image.cornerRadius = rect.Size().y * 0.5f;
    return image;
}

engine::Text& Outlined(engine::Text& label) {
    label.outline = true;
    label.outlineColor = Palette::Ink;
    label.wrap = false;
    return label;
}

void BuildBadge(World& world, Transform& hud) {
    RectTransform& badge = Widgets::Rect(world, "Level badge", hud, TopLeft, glm::vec2(BadgeDiameter),
                                         {ProgressBarBuilder::BadgeX, ProgressBarBuilder::RowY});
    // Once the pivot is in the middle the position is written again, so BadgeX and RowY place the
    // badge's centre whatever SetPivot did to the position. The bar below is placed the same way.
    badge.SetPivot(Centre);
    badge.SetAnchoredPosition({ProgressBarBuilder::BadgeX, ProgressBarBuilder::RowY});
    Widgets::Shape(badge, ImageShape::Circle, Palette::Lilac);
    Transform& inside = badge.GetTransform();
    Outlined(
        Widgets::Label(Widgets::Rect(world, "Caption", inside, Centre, {BadgeDiameter, 44.0f}, {0.0f, 32.0f}),
                       "LEVEL", CaptionFontSize, Palette::White));
    engine::Text& number = Outlined(Widgets::Label(
        Widgets::Rect(world, "Level number", inside, Centre, {BadgeDiameter, 66.0f}, {0.0f, -18.0f}), "1",
        BadgeFontSize, Palette::White));
    badge.GetGameObject().AddComponent<LevelNumber>().levelText = &number;
}

// Tick and arrow hang under one marker object that starts at the bar's centre, so moving the
// marker carries both. HighScoreBox gets them as separate objects and can treat each on its own.
void BuildMarker(World& world, Transform& bar, engine::Image& track) {
    RectTransform& marker = Widgets::Rect(world, "Best attempt", bar, Centre, TickSize, glm::vec2(0.0f));
    RectTransform& tick =
        Widgets::Rect(world, "Best attempt tick", marker.GetTransform(), Centre, TickSize, glm::vec2(0.0f));
    Rounded(tick, Palette::Ink);
    RectTransform& arrow = Widgets::Rect(world, "Best attempt arrow", marker.GetTransform(), Centre,
                                         glm::vec2(MarkerArrow), {0.0f, MarkerArrowY});
    arrow.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
    Widgets::Icon(arrow, engine::ImageIcon::Arrow).color = Palette::Coral;
    auto& box = marker.GetGameObject().AddComponent<HighScoreBox>();
    box.images = &tick.GetGameObject();
    box.highScoreIcon = &arrow.GetGameObject();
    box.fillMaskImage = &track;
}

}  // namespace

void ProgressBarBuilder::Build(World& world, Transform& hud) {
    BuildBadge(world, hud);
    RectTransform& bar = Widgets::Rect(world, "Progress bar", hud, TopLeft, BarSize, {BarX, RowY});
    bar.SetPivot(Centre);
    bar.SetAnchoredPosition({BarX, RowY});
    Transform& inside = bar.GetTransform();
    Rounded(Widgets::Rect(world, "Progress pill", inside, Centre, BarSize + glm::vec2(2.0f * PillPadding),
                          glm::vec2(0.0f)),
            Palette::Pill);
    // Pill, track, fill, label and marker are made in this order because a later sibling lies in
    // front of an earlier one.
    engine::Image& track = Rounded(
        Widgets::Rect(world, "Progress track", inside, Centre, BarSize, glm::vec2(0.0f)), Palette::Track);
    engine::Image& fill = Rounded(
        Widgets::Rect(world, "Progress fill", inside, Centre, BarSize, glm::vec2(0.0f)), Palette::Butter);
    // The fill's rect keeps the full BarSize and fillAmount cuts it along its width: 0.5 shows 198
    // of the 396 units. It starts at 0, an empty bar.
    fill.fill = engine::ImageFill::Horizontal;
    fill.fillAmount = 0.0f;
    RectTransform& completed =
        Widgets::Rect(world, "Progress completed", inside, Centre, BarSize, glm::vec2(0.0f));
    Outlined(Widgets::Label(completed, "COMPLETE!", CompletedFontSize, Palette::White));
    BuildMarker(world, inside, track);

    // fillMask and fillImage are the same image here, so a write through either one lands on the
    // same fill.
    auto& points = world.CreateObject("Points UI", &hud).AddComponent<PointsUI>();
    points.fillMask = &fill;
    points.fillImage = &fill;
    points.progressBar = &bar.GetGameObject();
    points.completedText = &completed.GetGameObject();
}

}  // namespace game
