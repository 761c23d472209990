/*
 * Builds a gear button and a settings panel under one stretched root and connects them through the
 * SettingsPanel component on that root. Build creates the component first, because the gear's
 * click action and the panel's controls both refer to it. BuildPanel then fills in its panel and
 * toggle pointers and adds the buttons. A click travels from a Button through its action to Open,
 * Close or one of the Toggle methods; the code here keeps no state of its own.
 */
#include "game/scenes/SettingsHudBuilder.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SurfaceFill.h"
#include "engine/ui/Text.h"
#include "game/hud/settings/SettingsPanel.h"
#include "game/hud/settings/ToggleSwitch.h"
#include "game/look/Palette.h"
#include "game/look/Widgets.h"

namespace game {
namespace {

using engine::ImageShape;
using engine::RectTransform;
using engine::Transform;
using engine::World;

constexpr int GearTeeth = 8;
constexpr float GearBody = 0.5f;        // of the button's size, the gear's round body
constexpr float GearHole = 0.2f;        // of the button's size
// At a button size of 120 a tooth is 20.4 long with its middle 32.4 from the centre, so it spans
// 22.2 to 42.6. The body's radius is 30: each tooth is rooted 7.8 deep in it and sticks out 12.6.
// A smaller body or a larger ToothRadius can tear the teeth loose.
constexpr float ToothRadius = 0.27f;    // of the button's size, from the centre to a tooth's middle
constexpr glm::vec2 ToothSize{0.16f, 0.17f};  // of the button's size
constexpr float BackdropAlpha = 0.55f;        // see-through ink over the scene
constexpr glm::vec4 SwitchOff{0.78f, 0.76f, 0.82f, 1.0f};
constexpr glm::vec2 CardSize{760.0f, 880.0f};     // reference units
constexpr glm::vec2 RowSize{640.0f, 130.0f};      // reference units
constexpr glm::vec2 TrackSize{190.0f, 96.0f};     // reference units
constexpr float KnobSize = 80.0f;                 // reference units
constexpr glm::vec2 CloseSize{340.0f, 120.0f};    // reference units

// A gear in ink on the cream face: teeth around a round body with a hole in its middle.
void BuildGear(World& world, RectTransform& face) {
    const float size = SettingsHudBuilder::ButtonSize;
    for (int i = 0; i < GearTeeth; ++i) {
        // Runs clockwise from the top, hence sine for x and cosine for y. Tooth 2 has angle 90
        // degrees and sits at (32.4, 0), to the right. A positive turn about z is
        // counter-clockwise, so the rotation below takes -angle to point the tooth outwards.
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / GearTeeth;
        RectTransform& tooth =
            Widgets::Rect(world, "Tooth", face.GetTransform(), {0.5f, 0.5f}, ToothSize * size,
                          glm::vec2(std::sin(angle), std::cos(angle)) * ToothRadius * size);
        tooth.SetPivot({0.5f, 0.5f});
        tooth.GetTransform().SetLocalRotation(glm::angleAxis(-angle, glm::vec3(0.0f, 0.0f, 1.0f)));
        Widgets::Shape(tooth, ImageShape::RoundedRectangle, Palette::Ink).cornerRadius = 4.0f;
    }
    // Made after the teeth so that it covers their inner ends.
    Widgets::Shape(Widgets::Rect(world, "Gear", face.GetTransform(), {0.5f, 0.5f}, glm::vec2(GearBody * size), {}),
                   ImageShape::Circle, Palette::Ink);
    // The hole is no cut-out but a disc in the face's own colour, so it has to change along with
    // the face in BuildGearButton.
    Widgets::Shape(Widgets::Rect(world, "Axle", face.GetTransform(), {0.5f, 0.5f}, glm::vec2(GearHole * size), {}),
                   ImageShape::Circle, Palette::Pill);
}

RectTransform& BuildGearButton(World& world, Transform& root) {
    const float size = SettingsHudBuilder::ButtonSize;
    // 40 + 60 = 100. The gear's offset from the top right corner is then (-100, -100 - 120 - 24) =
    // (-100, -244), one button and one gap lower than a button of this size in the corner itself.
    const float centre = SettingsHudBuilder::EdgeMargin + size * 0.5f;
    RectTransform& face = Widgets::Rect(world, "Settings button", root, {1.0f, 1.0f}, glm::vec2(size),
                                        {-centre, -centre - size - SettingsHudBuilder::Gap});
    face.SetPivot({0.5f, 0.5f});
    Widgets::Shape(face, ImageShape::Circle, Palette::Pill).raycastTarget = true;
    BuildGear(world, face);
    return face;
}

ToggleSwitch& BuildSwitch(World& world, RectTransform& row) {
    RectTransform& trackRect = Widgets::Rect(world, "Switch", row.GetTransform(), {1.0f, 0.5f}, TrackSize, {});
    engine::Image& track = Widgets::Shape(trackRect, ImageShape::RoundedRectangle, SwitchOff);
    track.cornerRadius = TrackSize.y * 0.5f;
    RectTransform& knob = Widgets::Rect(world, "Knob", trackRect.GetTransform(), {0.5f, 0.5f}, glm::vec2(KnobSize), {});
    knob.SetPivot({0.5f, 0.5f});
    Widgets::Shape(knob, ImageShape::Circle, Palette::White);
    auto& toggle = trackRect.GetGameObject().AddComponent<ToggleSwitch>();
    toggle.track = &track;
    toggle.knob = &knob;
    // (190 - 96) / 2 = 47, the way from the track's middle, where the knob is built, to the centre
    // of either round end. There the knob of 80 keeps 8 units of track around it.
    toggle.knobTravel = (TrackSize.x - TrackSize.y) * 0.5f;
    toggle.onColor = Palette::Mint;
    toggle.offColor = SwitchOff;
    return toggle;
}

// A whole row is the switch's button, so a thumb need not find the little track.
engine::Button& BuildRow(World& world, RectTransform& card, const char* name, std::string label, float y,
                         ToggleSwitch*& toggle) {
    RectTransform& row = Widgets::Rect(world, name, card.GetTransform(), {0.5f, 0.5f}, RowSize, {0.0f, y});
    row.SetPivot({0.5f, 0.5f});
    row.SetAnchoredPosition({0.0f, y});
    // Fully transparent, yet a raycast target: it draws nothing and still catches a press anywhere
    // in the 640 by 130 row.
    Widgets::Shape(row, ImageShape::Rectangle, glm::vec4(0.0f)).raycastTarget = true;
    // 640 - 190 = 450 wide, so the label's box ends where the switch begins.
    RectTransform& labelRect =
        Widgets::Rect(world, "Label", row.GetTransform(), {0.0f, 0.5f}, {RowSize.x - TrackSize.x, RowSize.y}, {});
    Widgets::Label(labelRect, std::move(label), 64.0f, Palette::Ink).horizontalAlignment =
        engine::HorizontalAlignment::Left;
    // toggle is a reference to the caller's pointer, so this writes straight into the
    // SettingsPanel field that was passed in. The click action is left to the caller, which gets
    // the Button back.
    toggle = &BuildSwitch(world, row);
    return row.GetGameObject().AddComponent<engine::Button>();
}

// The click actions hold settings by reference, so it must outlive the buttons; it sits on the
// root object they hang under. The backdrop is made before the card and so lies behind it: a press
// beside the card reaches the backdrop and closes the panel.
void BuildPanel(World& world, Transform& root, SettingsPanel& settings) {
    engine::GameObject& overlay = world.CreateObject("Settings panel", &root);
    overlay.AddComponent<RectTransform>().Stretch();
    // The overlay and not the root, so the gear button is no part of what the component treats as
    // its panel.
    settings.panel = &overlay;

    engine::GameObject& backdrop = world.CreateObject("Backdrop", &overlay.GetTransform());
    backdrop.AddComponent<RectTransform>().Stretch();
    backdrop.AddComponent<engine::SurfaceFill>();
    backdrop.AddComponent<engine::Image>().color = Palette::Ink.WithAlpha(BackdropAlpha);
    backdrop.AddComponent<engine::Button>().AddClickAction([&settings] { settings.Close(); });

    RectTransform& card = Widgets::Rect(world, "Card", overlay.GetTransform(), {0.5f, 0.5f}, CardSize, {});
    card.SetPivot({0.5f, 0.5f});
    // Opaque: the timer and the top row stand right behind the card.
    engine::Image& cardFace = Widgets::Shape(card, ImageShape::RoundedRectangle, glm::vec4(glm::vec3(Palette::Pill), 1.0f));
    cardFace.raycastTarget = true;  // a tap on the card, between its controls, keeps it open
    cardFace.cornerRadius = 48.0f;
    RectTransform& title =
        Widgets::Rect(world, "Title", card.GetTransform(), {0.5f, 1.0f}, {CardSize.x, 140.0f}, {0.0f, -30.0f});
    Widgets::Label(title, "SETTINGS", 80.0f, Palette::Ink);

    // The rows stand 140 apart (160, 20, -120) and are 130 high, which leaves 10 units between
    // neighbours where a press falls on the card.
    BuildRow(world, card, "Sound row", "SOUND", 160.0f, settings.soundToggle)
        .AddClickAction([&settings] { settings.ToggleSound(); });
    BuildRow(world, card, "Music row", "MUSIC", 20.0f, settings.musicToggle)
        .AddClickAction([&settings] { settings.ToggleMusic(); });
    BuildRow(world, card, "Vibration row", "VIBRATION", -120.0f, settings.vibrationToggle)
        .AddClickAction([&settings] { settings.ToggleVibration(); });

    RectTransform& close =
        Widgets::Rect(world, "Close", card.GetTransform(), {0.5f, 0.0f}, CloseSize, {0.0f, 60.0f});
    engine::Image& closeFace = Widgets::Shape(close, ImageShape::RoundedRectangle, Palette::Mint);
    closeFace.raycastTarget = true;
    closeFace.cornerRadius = CloseSize.y * 0.5f;
    RectTransform& closeLabel = Widgets::Rect(world, "Label", close.GetTransform(), {0.5f, 0.5f}, CloseSize, {});
    closeLabel.SetPivot({0.5f, 0.5f});
    engine::Text& closeText = Widgets::Label(closeLabel, "DONE", 64.0f, Palette::White);
    closeText.outline = true;
    close.GetGameObject().AddComponent<engine::Button>().AddClickAction([&settings] { settings.Close(); });
}

}  // namespace

void SettingsHudBuilder::Build(World& world, Transform& hudRoot) {
    // Stays open until BuildPanel has run, so the SettingsPanel has its panel and its three
    // toggles by the time the batch closes. The panel comes after the gear button in order to lie
    // over it.
    World::Batch batch(world);
    engine::GameObject& root = world.CreateObject("Settings", &hudRoot);
    root.AddComponent<RectTransform>().Stretch();
    auto& settings = root.AddComponent<SettingsPanel>();
    RectTransform& button = BuildGearButton(world, root.GetTransform());
    button.GetGameObject().AddComponent<engine::Button>().AddClickAction([&settings] { settings.Open(); });
    BuildPanel(world, root.GetTransform(), settings);
}

}  // namespace game
