/*
 * Assembles the test banner as a canvas with one strip along the bottom edge, and the badge, two
 * text lines and button shape inside it. Build sets everything once and keeps no pointer to the
 * parts; the caller gets the root, under which they all hang.
 */
#include "game/services/TestBanner.h"

#include <string_view>

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/look/Palette.h"
#include "game/look/Widgets.h"
#include "game/services/BannerCover.h"
#include "game/services/BannerStrip.h"

namespace game {
namespace {

constexpr glm::vec4 Paper{0.99f, 0.97f, 0.93f, 1.0f};
constexpr glm::vec4 Muted{0.45f, 0.41f, 0.55f, 1.0f};

std::string UnitLine(const std::string& unitId) {
    constexpr std::string_view Prefix = "ca-app-pub-";
    // Searching from position 0 matches the prefix only at the very start: "ca-app-pub-12/34"
    // becomes "12/34", while an id without it comes back unchanged.
    return unitId.rfind(Prefix, 0) == 0 ? unitId.substr(Prefix.size()) : unitId;
}

}  // namespace

engine::GameObject& TestBanner::Build(engine::World& world, engine::Transform& parent, const std::string& unitId) {
    engine::World::Batch batch(world);
    engine::GameObject& root = world.CreateObject("Test banner", &parent);
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>().sortOrder = SortOrder;
    root.AddComponent<engine::CanvasScaler>().mode = engine::ScaleMode::Expand;
    root.AddComponent<BannerCover>();
    engine::Transform& canvas = root.GetTransform();

    engine::RectTransform& strip =
        Widgets::Rect(world, "Strip", canvas, {0.5f, 0.0f}, {0.0f, BannerStrip::Height}, glm::vec2(0.0f));
    // Anchored to both bottom corners, so the width of 0 above means no more and no less than the
    // canvas width.
    strip.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    strip.SetPivot({0.5f, 0.0f});
    Widgets::Shape(strip, engine::ImageShape::Rectangle, Paper).raycastTarget = true;
    engine::Transform& face = strip.GetTransform();
    engine::RectTransform& edge = Widgets::Rect(world, "Edge", face, {0.5f, 1.0f}, {0.0f, 6.0f}, glm::vec2(0.0f));
    // Stretched like the strip, to form a 6 unit line along its top.
    edge.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    Widgets::Shape(edge, engine::ImageShape::Rectangle, Palette::Lilac);

    // Spans 36 to 226 from the left edge; the texts start at 250, so a wider badge means moving
    // them.
    engine::RectTransform& badge =
        Widgets::Rect(world, "Badge", face, {0.0f, 0.5f}, {190.0f, 70.0f}, {36.0f, 0.0f});
    Widgets::Shape(badge, engine::ImageShape::RoundedRectangle, Palette::Butter).cornerRadius = 35.0f;
    Widgets::Label(Widgets::Rect(world, "Label", badge.GetTransform(), {0.5f, 0.5f}, {190.0f, 70.0f},
                                 glm::vec2(0.0f)),
                   "TEST AD", 38.0f, Palette::Ink);

    engine::Text& title = Widgets::Label(
        Widgets::Rect(world, "Title", face, {0.0f, 0.5f}, {560.0f, 60.0f}, {250.0f, 24.0f}), "Banner ad", 46.0f,
        Palette::Ink);
    title.horizontalAlignment = engine::HorizontalAlignment::Left;
    // 12 CSS pixels on a 360 px wide phone, the smallest a label may be read at: the unit without the ad
    // network's prefix, which every unit shares, is what fits there.
    engine::Text& unit = Widgets::Label(
        Widgets::Rect(world, "Unit", face, {0.0f, 0.5f}, {560.0f, 48.0f}, {250.0f, -32.0f}), UnitLine(unitId), 36.0f,
        Muted);
    unit.horizontalAlignment = engine::HorizontalAlignment::Left;

    // Only a picture of a button: no Button component is added, so a tap here triggers no action
    // from this code.
    engine::RectTransform& open =
        Widgets::Rect(world, "Open", face, {1.0f, 0.5f}, {200.0f, 84.0f}, {-36.0f, 0.0f});
    Widgets::Shape(open, engine::ImageShape::RoundedRectangle, Palette::Coral).cornerRadius = 42.0f;
    engine::Text& openLabel = Widgets::Label(
        Widgets::Rect(world, "Label", open.GetTransform(), {0.5f, 0.5f}, {200.0f, 84.0f}, glm::vec2(0.0f)), "OPEN",
        42.0f, Palette::White);
    openLabel.outline = true;
    return root;
}

}  // namespace game
