#include "game/scenes/ContinueOfferBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hud/ContinueUI.h"
#include "game/hud/ReviveUI.h"
#include "game/look/Palette.h"
#include "game/look/Widgets.h"

namespace game {
namespace {

using engine::ImageShape;
using engine::RectTransform;
using engine::Transform;
using engine::World;

constexpr glm::vec2 Centre{0.5f};
constexpr glm::vec2 ReviveSize = ContinueOfferBuilder::ReviveSize;
constexpr float CornerRadius = 72.0f;      // reference units
constexpr float ShadowDrop = 16.0f;        // reference units
constexpr float TitleY = 190.0f;           // reference units above the card's centre
constexpr float TitleFontSize = 96.0f;     // reference units per em
constexpr float HintY = 92.0f;             // reference units above the card's centre
constexpr float HintFontSize = 46.0f;      // reference units per em
constexpr float ReviveY = -120.0f;         // reference units from the card's centre
constexpr float ReviveIconSize = 120.0f;   // reference units
constexpr float ReviveFontSize = 72.0f;    // reference units per em
constexpr float GiveUpGap = 70.0f;         // reference units between the card and the give-up button
constexpr float GiveUpFontSize = 52.0f;    // reference units per em
constexpr float LoadingRingSize = 70.0f;   // reference units
constexpr glm::vec4 LoadingVeil{1.0f, 1.0f, 1.0f, 0.55f};
// The panel's cream without the HUD's usual see-through: the countdown pill may sit right behind it.
constexpr glm::vec4 OpaqueCream{Palette::Pill.x, Palette::Pill.y, Palette::Pill.z, 1.0f};

engine::Image& Rounded(RectTransform& rect, glm::vec4 color, float radius) {
    engine::Image& image = Widgets::Shape(rect, ImageShape::RoundedRectangle, color);
    image.cornerRadius = radius;
    return image;
}

engine::Text& OutlinedLabel(RectTransform& rect, const char* text, float size) {
    engine::Text& label = Widgets::Label(rect, text, size, Palette::White);
    label.outline = true;
    label.outlineColor = Palette::Ink;
    label.wrap = false;
    return label;
}

// A button card with its drop shadow; the face is what a press hits.
RectTransform& ButtonCard(World& world, const char* name, Transform& parent, glm::vec2 size, glm::vec2 at,
                          glm::vec4 face) {
    RectTransform& root = Widgets::Rect(world, name, parent, Centre, size, at);
    root.GetGameObject().AddComponent<engine::Button>();
    Rounded(Widgets::Rect(world, "Shadow", root.GetTransform(), Centre, size, {0.0f, -ShadowDrop}), Palette::Drop,
            size.y * 0.5f);
    Rounded(Widgets::Rect(world, "Face", root.GetTransform(), Centre, size, glm::vec2(0.0f)), face,
            size.y * 0.5f)
        .raycastTarget = true;
    return root;
}

void BuildReviveButton(World& world, Transform& card, ContinueUI& offer) {
    RectTransform& revive =
        ButtonCard(world, "Revive", card, ReviveSize, {0.0f, ReviveY}, Palette::Mint);
    Transform& button = revive.GetTransform();
    const float iconX = -ReviveSize.x * 0.5f + ReviveIconSize * 0.5f + 40.0f;
    Widgets::Icon(Widgets::Rect(world, "Clock", button, Centre, glm::vec2(ReviveIconSize), {iconX, 0.0f}),
                  engine::ImageIcon::Clock);
    RectTransform& labelRect = Widgets::Rect(world, "Label", button, Centre,
                                             {ReviveSize.x - ReviveIconSize - 60.0f, ReviveSize.y},
                                             {(ReviveIconSize + 20.0f) * 0.5f, 0.0f});
    OutlinedLabel(labelRect, "REVIVE", ReviveFontSize);

    // The wait for an ad: a milky veil over the button with a ring and a small note.
    RectTransform& loading = Widgets::Rect(world, "Loading ad", button, Centre, ReviveSize, glm::vec2(0.0f));
    Rounded(loading, LoadingVeil, ReviveSize.y * 0.5f);
    engine::Image& ring = Widgets::Shape(
        Widgets::Rect(world, "Ring", loading.GetTransform(), Centre, glm::vec2(LoadingRingSize), {iconX, 0.0f}),
        ImageShape::Ring, Palette::Ink);
    ring.ringThickness = 10.0f;
    ring.fill = engine::ImageFill::Radial360;
    ring.fillAmount = 0.7f;
    engine::Text& note = Widgets::Label(
        Widgets::Rect(world, "Note", loading.GetTransform(), Centre, {ReviveSize.x, 50.0f},
                      {0.0f, -ReviveSize.y * 0.5f + 34.0f}),
        "loading ad", 36.0f, Palette::Ink);
    note.wrap = false;

    revive.GetGameObject().AddComponent<ReviveUI>().loadingAd = &loading.GetGameObject();
    revive.GetGameObject().GetComponent<engine::Button>()->AddClickAction([&offer] { offer.AdPress(); });
}

}  // namespace

engine::GameObject& ContinueOfferBuilder::Build(World& world, Transform& hud) {
    World::Batch batch(world);
    RectTransform& panel = Widgets::Rect(world, "Continue", hud, Centre, CardSize, {0.0f, ContinueOfferBuilder::CardY});
    Transform& card = panel.GetTransform();
    Rounded(Widgets::Rect(world, "Shadow", card, Centre, CardSize, {0.0f, -ShadowDrop}), Palette::Drop,
            CornerRadius);
    // The card takes the presses that miss its buttons, so none reaches the joystick behind it.
    Rounded(Widgets::Rect(world, "Card", card, Centre, CardSize, glm::vec2(0.0f)), OpaqueCream, CornerRadius)
        .raycastTarget = true;

    engine::Text& title = Widgets::Label(
        Widgets::Rect(world, "Plus seconds", card, Centre, {CardSize.x, 120.0f}, {0.0f, TitleY}), "",
        TitleFontSize, Palette::Ink);
    title.wrap = false;
    engine::Text& hint = Widgets::Label(
        Widgets::Rect(world, "Hint", card, Centre, {CardSize.x - 80.0f, 70.0f}, {0.0f, HintY}),
        "Watch an ad and keep going", HintFontSize, Palette::Ink);
    hint.color.a = 0.7f;
    hint.wrap = false;

    auto& offer = panel.GetGameObject().AddComponent<ContinueUI>();
    offer.plusSecondsText = &title;
    BuildReviveButton(world, card, offer);

    const float giveUpY = -CardSize.y * 0.5f - GiveUpGap - GiveUpSize.y * 0.5f;
    RectTransform& giveUp = ButtonCard(world, "Give up", card, GiveUpSize, {0.0f, giveUpY}, Palette::Coral);
    OutlinedLabel(Widgets::Rect(world, "Label", giveUp.GetTransform(), Centre, GiveUpSize, glm::vec2(0.0f)),
                  "No thanks", GiveUpFontSize);
    giveUp.GetGameObject().GetComponent<engine::Button>()->AddClickAction([&offer] { offer.GiveUpPress(); });
    offer.giveUpButton = &giveUp.GetGameObject();
    return panel.GetGameObject();
}

}  // namespace game
