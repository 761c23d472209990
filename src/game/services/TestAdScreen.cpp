/*
 * Builds the test ad's canvas in code and then keeps its moving parts up to date. Build creates
 * the object tree, gives the close callback to the button and finally attaches the component,
 * which holds plain pointers to the number, ring, hint and button. SetSecondsLeft writes through
 * those pointers, so it may run only once they are set. The screen keeps no time of its own: it
 * shows the seconds it is given.
 */
#include "game/services/TestAdScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SurfaceFill.h"
#include "engine/ui/Text.h"
#include "game/look/Palette.h"
#include "game/look/Widgets.h"
#include "game/services/LocalAdNetwork.h"

namespace game {
namespace {

using engine::ImageShape;
using engine::RectTransform;

constexpr glm::vec2 Centre{0.5f};
constexpr glm::vec4 Night{0.13f, 0.11f, 0.22f, 0.97f};  // the backdrop: the game dims to a deep plum
constexpr glm::vec4 Muted{0.45f, 0.41f, 0.55f, 1.0f};   // secondary text on the card
constexpr glm::vec2 CardSize{880.0f, 1060.0f};          // reference units
constexpr float RingDiameter = 360.0f;                  // reference units
constexpr float CloseDiameter = 120.0f;                 // reference units

glm::vec4 AccentOf(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded: return Palette::Butter;
        case AdFormat::Interstitial: return Palette::Sky;
        case AdFormat::AppOpen: return Palette::Mint;
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // that checks enum switches can point out a newly added format.
    return Palette::Sky;
}

engine::ImageIcon IconOf(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded: return engine::ImageIcon::Coin;
        case AdFormat::Interstitial: return engine::ImageIcon::Clock;
        case AdFormat::AppOpen: return engine::ImageIcon::Hand;
    }
    return engine::ImageIcon::Clock;
}

// A radius of half the height gives fully round ends, as for the badge: 96 high, radius 48.
engine::Image& Rounded(RectTransform& rect, glm::vec4 color, float radius) {
    engine::Image& image = Widgets::Shape(rect, ImageShape::RoundedRectangle, color);
    image.cornerRadius = radius;
    return image;
}

}  // namespace

const char* TestAdScreen::FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded: return "Rewarded";
        case AdFormat::Interstitial: return "Interstitial";
        case AdFormat::AppOpen: return "App open";
    }
    return "Ad";
}

TestAdScreen& TestAdScreen::Build(engine::World& world, engine::Transform& parent, AdFormat format,
                                  const std::string& unitId, std::function<void()> close) {
    // The batch lives until Build returns, so the whole tree, the component and its first
    // SetSecondsLeft fall within it.
    engine::World::Batch batch(world);
    engine::GameObject& root = world.CreateObject("Test ad", &parent);
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>().sortOrder = SortOrder;
    root.AddComponent<engine::CanvasScaler>().mode = engine::ScaleMode::Expand;
    engine::Transform& canvas = root.GetTransform();

    // The backdrop is a touch target, so no touch falls through to the game below.
    RectTransform& backdrop = Widgets::Rect(world, "Backdrop", canvas, Centre, glm::vec2(0.0f), glm::vec2(0.0f));
    backdrop.Stretch();
    backdrop.GetGameObject().AddComponent<engine::SurfaceFill>();
    Widgets::Shape(backdrop, ImageShape::Rectangle, Night).raycastTarget = true;

    const glm::vec4 accent = AccentOf(format);
    RectTransform& badge = Widgets::Rect(world, "Test ad badge", canvas, {0.0f, 1.0f}, {300.0f, 96.0f},
                                         {60.0f, -90.0f});
    Rounded(badge, Palette::Butter, 48.0f);
    Widgets::Label(Widgets::Rect(world, "Label", badge.GetTransform(), Centre, {300.0f, 96.0f}, glm::vec2(0.0f)),
                   "TEST AD", 52.0f, Palette::Ink);

    // Same size and radius as the card but 18 units lower (offset 22 against 40), so just a rim
    // shows below it. It is created ahead of the card, which has to cover it.
    Rounded(Widgets::Rect(world, "Shadow", canvas, Centre, CardSize, {0.0f, 22.0f}), {0.0f, 0.0f, 0.0f, 0.35f},
            72.0f);
    RectTransform& card = Widgets::Rect(world, "Card", canvas, Centre, CardSize, {0.0f, 40.0f});
    Rounded(card, Palette::Pill, 72.0f);
    engine::Transform& face = card.GetTransform();
    // As wide as the card and with the same corner radius, so the coloured area follows the card's
    // top corners. Change the two radii together.
    Rounded(Widgets::Rect(world, "Header", face, {0.5f, 1.0f}, {CardSize.x, 300.0f}, glm::vec2(0.0f)), accent,
            72.0f);
    RectTransform& medal = Widgets::Rect(world, "Medal", face, {0.5f, 1.0f}, glm::vec2(210.0f), {0.0f, -46.0f});
    Widgets::Shape(medal, ImageShape::Circle, Palette::White);
    Widgets::Icon(Widgets::Rect(world, "Icon", medal.GetTransform(), Centre, glm::vec2(150.0f), glm::vec2(0.0f)),
                  IconOf(format));
    Widgets::Label(
        Widgets::Rect(world, "Format", face, {0.5f, 1.0f}, {CardSize.x - 80.0f, 110.0f}, {0.0f, -300.0f}),
        std::string(FormatName(format)) + " ad", 84.0f, Palette::Ink);
    Widgets::Label(Widgets::Rect(world, "Unit", face, {0.5f, 1.0f}, {CardSize.x - 80.0f, 60.0f}, {0.0f, -410.0f}),
                   unitId, 34.0f, Muted);

    RectTransform& ringRect =
        Widgets::Rect(world, "Countdown", face, Centre, glm::vec2(RingDiameter), {0.0f, -110.0f});
    // The full ring stays visible as the fill above it shrinks. Both need the same diameter and
    // thickness, or the track would show along the fill's rim.
    engine::Image& track = Widgets::Shape(ringRect, ImageShape::Ring, Palette::Track);
    track.ringThickness = 30.0f;
    RectTransform& fillRect =
        Widgets::Rect(world, "Fill", ringRect.GetTransform(), Centre, glm::vec2(RingDiameter), glm::vec2(0.0f));
    engine::Image& fill = Widgets::Shape(fillRect, ImageShape::Ring, accent);
    fill.ringThickness = 30.0f;
    // Makes fillAmount a share of the full turn, which SetSecondsLeft sets.
    fill.fill = engine::ImageFill::Radial360;
    engine::Text& number = Widgets::Label(
        Widgets::Rect(world, "Seconds", ringRect.GetTransform(), Centre, glm::vec2(RingDiameter), glm::vec2(0.0f)),
        "", 150.0f, Palette::Ink);

    // Left empty here, like the number: the SetSecondsLeft call at the end writes both before the
    // screen is returned.
    engine::Text& hintLabel = Widgets::Label(
        Widgets::Rect(world, "Hint", face, {0.5f, 0.0f}, {CardSize.x - 100.0f, 120.0f}, {0.0f, 60.0f}), "", 44.0f,
        Muted);

    // Placed on the canvas, not the card, so it keeps to the screen's corner. Its centre is 78 +
    // 60 = 138 units below the top edge, level with the badge's at 90 + 48.
    RectTransform& closeRect =
        Widgets::Rect(world, "Close", canvas, {1.0f, 1.0f}, glm::vec2(CloseDiameter), {-60.0f, -78.0f});
    Widgets::Shape(closeRect, ImageShape::Circle, Palette::White).raycastTarget = true;
    Widgets::Label(Widgets::Rect(world, "Cross", closeRect.GetTransform(), Centre, glm::vec2(CloseDiameter),
                                 {0.0f, 4.0f}),
                   "X", 64.0f, Palette::Ink);
    auto& button = closeRect.GetGameObject().AddComponent<engine::Button>();
    button.AddClickAction(std::move(close));

    auto& screen = root.AddComponent<TestAdScreen>();
    screen.format = format;
    // Has to be set before SetSecondsLeft, which divides by it. A rewarded ad starts at 5 seconds,
    // an interstitial at 3.
    screen.length = LocalAdNetwork::LengthOf(format);
    screen.countdown = &number;
    screen.ring = &fill;
    screen.hint = &hintLabel;
    screen.closeButton = &closeRect.GetGameObject();
    screen.SetSecondsLeft(screen.length);
    return screen;
}

// Expects the four parts set by Build. Negative time counts as 0, but there is no upper limit, so
// more than length would ask for more than a full ring.
void TestAdScreen::SetSecondsLeft(float secondsLeft) {
    const float left = std::max(secondsLeft, 0.0f);
    // Rounded up, so 0 appears only when the time has run out: with 2.1 of 5 seconds left the
    // number is 3 and the ring is 0.42 full.
    countdown->text = std::to_string(static_cast<int>(std::ceil(left)));
    ring->fillAmount = length > 0.0f ? left / length : 0.0f;
    // The text changes at exactly 0, together with the number: at 0.1 seconds the number is still
    // 1 and the warning stays.
    if (format == AdFormat::Rewarded)
        hint->text = left > 0.0f ? "Watch to the end for your reward.\nClosing now gives nothing." : "Reward earned!";
    else
        hint->text = "This ad closes by itself.";
}

// A reference to the live label text, so its content changes with the next SetSecondsLeft; copy it
// to compare two moments.
const std::string& TestAdScreen::CountdownText() const { return countdown->text; }

}  // namespace game
