#include "game/scenes/ContinueOfferBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hud/levelend/ContinueUI.h"
#include "game/hud/levelend/ReviveUI.h"
#include "game/hud/upgrades/AdWaitLook.h"
#include "game/hud/upgrades/AdWaitSpinner.h"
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
constexpr glm::vec2 CardSize = ContinueOfferBuilder::CardSize;
constexpr float CornerRadius = 72.0f;       // reference units
constexpr float ShadowDrop = 16.0f;         // reference units
constexpr float HeadingY = 200.0f;          // reference units above the card's centre
constexpr float HeadingFontSize = 92.0f;    // reference units per em
constexpr float ItemsLeftY = 120.0f;        // reference units above the card's centre
constexpr float ItemsLeftFontSize = 50.0f;  // reference units per em
constexpr float TitleY = 44.0f;             // reference units above the card's centre
constexpr float TitleFontSize = 64.0f;      // reference units per em
constexpr float CountdownSize = 120.0f;     // reference units, the countdown badge's diameter
constexpr float CountdownRing = 96.0f;      // reference units, the ring's diameter inside the badge
constexpr float CountdownFontSize = 52.0f;  // reference units per em
constexpr float ReviveY = -120.0f;          // reference units from the card's centre
constexpr float ReviveIconSize = 120.0f;    // reference units
constexpr float ReviveFontSize = 72.0f;     // reference units per em
constexpr float GiveUpGap = 70.0f;          // reference units between the card and the give-up button
constexpr float GiveUpFontSize = 52.0f;     // reference units per em
constexpr float LoadingRingSize = 70.0f;    // reference units
// The revive's mint gone pale and opaque: while it waits for an ad the ring stands in for the label.
constexpr glm::vec4 PaleMint{0.83f, 0.95f, 0.89f, 1.0f};
// The revive's face while "No thanks" leads: the card's own lilac grey, clearly not the way on.
constexpr glm::vec4 QuietFace{0.86f, 0.84f, 0.92f, 1.0f};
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

struct ButtonCard {
    RectTransform& root;
    engine::Image& face;  // what a press hits
};

// A button card with its drop shadow.
ButtonCard AddButtonCard(World& world, const char* name, Transform& parent, glm::vec2 size, glm::vec2 at,
                         glm::vec4 color) {
    RectTransform& root = Widgets::Rect(world, name, parent, Centre, size, at);
    root.GetGameObject().AddComponent<engine::Button>();
    Rounded(Widgets::Rect(world, "Shadow", root.GetTransform(), Centre, size, {0.0f, -ShadowDrop}),
            Palette::Drop, size.y * 0.5f);
    engine::Image& face =
        Rounded(Widgets::Rect(world, "Face", root.GetTransform(), Centre, size, glm::vec2(0.0f)), color,
                size.y * 0.5f);
    face.raycastTarget = true;
    return {root, face};
}

// While no ad is ready: a pale face over the whole button, a turning ring with "loading ad" where the label
// was, and after a while the word that there is no video right now.
engine::GameObject& BuildReviveWait(World& world, Transform& button, ContinueUI& offer) {
    RectTransform& loading = Widgets::Rect(world, "Loading ad", button, Centre, ReviveSize, glm::vec2(0.0f));
    Rounded(loading, PaleMint, ReviveSize.y * 0.5f);
    RectTransform& waiting =
        Widgets::Rect(world, "Revive waiting", loading.GetTransform(), Centre, ReviveSize, glm::vec2(0.0f));
    RectTransform& ringRect = Widgets::Rect(world, "Ring", waiting.GetTransform(), Centre,
                                            glm::vec2(LoadingRingSize), {0.0f, 22.0f});
    ringRect.GetGameObject().AddComponent<AdWaitSpinner>();
    engine::Image& ring = Widgets::Shape(ringRect, ImageShape::Ring, Palette::Ink);
    ring.ringThickness = 10.0f;
    ring.fill = engine::ImageFill::Radial360;
    ring.fillAmount = 0.7f;
    engine::Text& note =
        Widgets::Label(Widgets::Rect(world, "Note", waiting.GetTransform(), Centre, {ReviveSize.x, 50.0f},
                                     {0.0f, -ReviveSize.y * 0.5f + 36.0f}),
                       "loading ad", 36.0f, Palette::Ink);
    note.wrap = false;
    RectTransform& noVideo =
        Widgets::Rect(world, "Revive no video", loading.GetTransform(), Centre, ReviveSize, glm::vec2(0.0f));
    engine::Text& noVideoText = Widgets::Label(noVideo, "No video right now", 46.0f, Palette::Ink);
    noVideoText.color.a = 0.7f;
    noVideoText.wrap = false;

    auto& look = loading.GetGameObject().AddComponent<AdWaitLook>();
    look.ring = &waiting.GetGameObject();
    look.noVideoNote = &noVideo.GetGameObject();
    look.noVideoChanged = [&offer](bool noVideoNow) { offer.PromoteGiveUp(noVideoNow); };
    return loading.GetGameObject();
}

void BuildReviveButton(World& world, Transform& parent, ContinueUI& offer) {
    const ButtonCard card =
        AddButtonCard(world, "Revive", parent, ReviveSize, {0.0f, ReviveY}, Palette::Mint);
    RectTransform& revive = card.root;
    Transform& button = revive.GetTransform();
    const float iconX = -ReviveSize.x * 0.5f + ReviveIconSize * 0.5f + 40.0f;
    Widgets::Icon(Widgets::Rect(world, "Clock", button, Centre, glm::vec2(ReviveIconSize), {iconX, 0.0f}),
                  engine::ImageIcon::Clock);
    RectTransform& labelRect =
        Widgets::Rect(world, "Label", button, Centre, {ReviveSize.x - ReviveIconSize - 60.0f, ReviveSize.y},
                      {(ReviveIconSize + 20.0f) * 0.5f, 0.0f});
    OutlinedLabel(labelRect, "REVIVE", ReviveFontSize);
    engine::GameObject& wait = BuildReviveWait(world, button, offer);

    revive.GetGameObject().AddComponent<ReviveUI>().loadingAd = &wait;
    revive.GetGameObject().GetComponent<engine::Button>()->AddClickAction([&offer] { offer.AdPress(); });
    offer.reviveFace = &card.face;
    offer.quietFace = QuietFace;
}

// A round badge on the card's top edge whose ring drains until the give-up button is in, the seconds inside.
void BuildCountdown(World& world, Transform& card, ContinueUI& offer) {
    RectTransform& rect =
        Widgets::Rect(world, "Countdown", card, Centre, glm::vec2(CountdownSize), {0.0f, CardSize.y * 0.5f});
    Widgets::Shape(rect, ImageShape::Circle, OpaqueCream);
    RectTransform& trackRect =
        Widgets::Rect(world, "Countdown track", rect.GetTransform(), Centre, glm::vec2(CountdownRing), {});
    Widgets::Shape(trackRect, ImageShape::Ring, Palette::Track).ringThickness = 12.0f;
    RectTransform& drainRect =
        Widgets::Rect(world, "Countdown fill", rect.GetTransform(), Centre, glm::vec2(CountdownRing), {});
    engine::Image& drain = Widgets::Shape(drainRect, ImageShape::Ring, Palette::Coral);
    drain.ringThickness = 12.0f;
    drain.fill = engine::ImageFill::Radial360;
    RectTransform& seconds =
        Widgets::Rect(world, "Countdown seconds", rect.GetTransform(), Centre, glm::vec2(CountdownRing), {});
    engine::Text& label = Widgets::Label(seconds, "", CountdownFontSize, Palette::Ink);
    label.wrap = false;
    offer.countdownRing = &drain;
    offer.countdownText = &label;
}

}  // namespace

engine::GameObject& ContinueOfferBuilder::Build(World& world, Transform& hud) {
    World::Batch batch(world);
    RectTransform& panel =
        Widgets::Rect(world, "Continue", hud, Centre, CardSize, {0.0f, ContinueOfferBuilder::CardY});
    Transform& card = panel.GetTransform();
    Rounded(Widgets::Rect(world, "Shadow", card, Centre, CardSize, {0.0f, -ShadowDrop}), Palette::Drop,
            CornerRadius);
    // The card takes the presses that miss its buttons, so none reaches the joystick behind it.
    Rounded(Widgets::Rect(world, "Card", card, Centre, CardSize, glm::vec2(0.0f)), OpaqueCream, CornerRadius)
        .raycastTarget = true;

    engine::Text& heading = Widgets::Label(
        Widgets::Rect(world, "Heading", card, Centre, {CardSize.x - 80.0f, 120.0f}, {0.0f, HeadingY}),
        "Out of time!", HeadingFontSize, Palette::Ink);
    heading.wrap = false;
    engine::Text& itemsLeft = Widgets::Label(
        Widgets::Rect(world, "Items left", card, Centre, {CardSize.x - 80.0f, 70.0f}, {0.0f, ItemsLeftY}), "",
        ItemsLeftFontSize, Palette::Coral);
    itemsLeft.wrap = false;
    engine::Text& title = Widgets::Label(
        Widgets::Rect(world, "Plus seconds", card, Centre, {CardSize.x - 80.0f, 90.0f}, {0.0f, TitleY}), "",
        TitleFontSize, Palette::Ink);
    title.color.a = 0.75f;
    title.wrap = false;

    // The offer is added before its buttons, so the faces it recolours are known when it is created.
    auto& offer = panel.GetGameObject().AddComponent<ContinueUI>();
    offer.plusSecondsText = &title;
    offer.itemsLeftText = &itemsLeft;
    BuildCountdown(world, card, offer);
    BuildReviveButton(world, card, offer);

    const float giveUpY = -CardSize.y * 0.5f - GiveUpGap - GiveUpSize.y * 0.5f;
    const ButtonCard giveUpCard =
        AddButtonCard(world, "Give up", card, GiveUpSize, {0.0f, giveUpY}, Palette::Coral);
    RectTransform& giveUp = giveUpCard.root;
    OutlinedLabel(Widgets::Rect(world, "Label", giveUp.GetTransform(), Centre, GiveUpSize, glm::vec2(0.0f)),
                  "No thanks", GiveUpFontSize);
    giveUp.GetGameObject().GetComponent<engine::Button>()->AddClickAction([&offer] { offer.GiveUpPress(); });
    offer.giveUpButton = &giveUp.GetGameObject();
    offer.giveUpFace = &giveUpCard.face;
    return panel.GetGameObject();
}

}  // namespace game
