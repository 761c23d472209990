#include "game/scenes/UpgradeButtonsBuilder.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hud/levelend/WinConfetti.h"
#include "game/hud/tutorials/UpgradeArrow.h"
#include "game/hud/upgrades/AdWaitLook.h"
#include "game/hud/upgrades/AdWaitSpinner.h"
#include "game/hud/upgrades/HoleUpgradeParticleSystems.h"
#include "game/hud/upgrades/SizeUpgradeUI.h"
#include "game/hud/upgrades/SpeedUpgradeUI.h"
#include "game/hud/upgrades/TimerUpgradeEffect.h"
#include "game/hud/upgrades/TimerUpgradeUI.h"
#include "game/look/Palette.h"
#include "game/look/Widgets.h"

namespace game {
namespace {

using engine::GameObject;
using engine::ImageShape;
using engine::RectTransform;
using engine::Transform;
using engine::World;

constexpr glm::vec2 Centre{0.5f};
constexpr float CornerRadius = 64.0f;           // reference units
constexpr float ShadowDrop = 14.0f;             // reference units the card's shadow sits below it
constexpr float BadgeDiameter = 150.0f;         // reference units
constexpr float BadgeY = 72.0f;                 // reference units above the card's centre
constexpr float IconSize = 110.0f;              // reference units
constexpr float LevelY = -46.0f;                // reference units
constexpr float LevelFontSize = 58.0f;          // reference units per em
constexpr glm::vec2 PriceSize{236.0f, 84.0f};   // reference units
constexpr float PriceY = -112.0f;               // reference units
constexpr float CoinSize = 58.0f;               // reference units
constexpr glm::vec2 ArrowRest{116.0f, 108.0f};  // reference units; it bobs up to UpgradeArrow::UpperY
constexpr float ArrowSize = 84.0f;              // reference units
constexpr float EffectUnit = 140.0f;            // reference units per local unit of the timer's floating text
constexpr glm::vec2 EffectTextSize{2.4f, 0.7f};         // local units
constexpr float EffectFontSize = 0.55f;                 // local units per em
// The "watch ad" pill's butter gone pale, opaque so the label under it never shows through the ring.
constexpr glm::vec4 PaleButter{1.0f, 0.94f, 0.78f, 1.0f};
constexpr float AdFontSize = 40.0f;       // reference units per em
constexpr float NoVideoFontSize = 36.0f;  // reference units per em: 12 CSS pixels on a 360 px phone

struct ButtonKind {
    const char* name;
    glm::vec4 face;
    engine::ImageIcon icon;
};

engine::Image& RoundedShape(RectTransform& rect, glm::vec4 color, float radius) {
    engine::Image& image = Widgets::Shape(rect, ImageShape::RoundedRectangle, color);
    image.cornerRadius = radius;
    return image;
}

void AddCard(World& world, Transform& button, const ButtonKind& kind) {
    RoundedShape(Widgets::Rect(world, "Shadow", button, Centre, UpgradeButtonsBuilder::ButtonSize,
                               {0.0f, -ShadowDrop}),
                 Palette::Drop, CornerRadius);
    RoundedShape(
        Widgets::Rect(world, "Face", button, Centre, UpgradeButtonsBuilder::ButtonSize, glm::vec2(0.0f)),
        kind.face, CornerRadius)
        .raycastTarget = true;
    RectTransform& badge =
        Widgets::Rect(world, "Badge", button, Centre, glm::vec2(BadgeDiameter), {0.0f, BadgeY});
    Widgets::Shape(badge, ImageShape::Circle, Palette::Pill);
    Widgets::Icon(
        Widgets::Rect(world, "Icon", badge.GetTransform(), Centre, glm::vec2(IconSize), glm::vec2(0.0f)),
        kind.icon);
}

engine::Text& AddLevelLabel(World& world, Transform& button) {
    RectTransform& rect = Widgets::Rect(world, "Level", button, Centre,
                                        {UpgradeButtonsBuilder::ButtonSize.x, 70.0f}, {0.0f, LevelY});
    engine::Text& label = Widgets::Label(rect, "LVL 1", LevelFontSize, Palette::White);
    label.outline = true;
    return label;
}

// A pill over the price with one word on it: the "watch an ad" look and the free look.
RectTransform& AddAdPill(World& world, Transform& button, const char* name, glm::vec4 color, const char* text) {
    RectTransform& rect = Widgets::Rect(world, name, button, Centre, PriceSize, {0.0f, PriceY});
    RoundedShape(rect, color, PriceSize.y * 0.5f);
    Widgets::Label(Widgets::Rect(world, "Label", rect.GetTransform(), Centre, PriceSize, glm::vec2(0.0f)), text,
                   AdFontSize, Palette::Ink);
    return rect;
}

// While no rewarded ad is ready the "watch ad" pill is replaced by a pale one with a turning broken ring for
// "on its way"; after a while without an ad, by a note that there is no video right now.
GameObject& AddAdWait(World& world, Transform& button) {
    RectTransform& rect = Widgets::Rect(world, "Ad wait", button, Centre, PriceSize, {0.0f, PriceY});
    RoundedShape(rect, PaleButter, PriceSize.y * 0.5f);
    RectTransform& ringRect =
        Widgets::Rect(world, "Ring", rect.GetTransform(), Centre, glm::vec2(PriceSize.y * 0.7f), glm::vec2(0.0f));
    ringRect.GetGameObject().AddComponent<AdWaitSpinner>();
    engine::Image& ring = Widgets::Shape(ringRect, ImageShape::Ring, Palette::Ink);
    ring.ringThickness = 9.0f;
    ring.fill = engine::ImageFill::Radial360;
    ring.fillAmount = 0.75f;
    RectTransform& noteRect =
        Widgets::Rect(world, "No video", rect.GetTransform(), Centre, PriceSize, glm::vec2(0.0f));
    engine::Text& note = Widgets::Label(noteRect, "NO VIDEO", NoVideoFontSize, Palette::Ink);
    note.color.a = 0.7f;
    note.wrap = false;
    auto& look = rect.GetGameObject().AddComponent<AdWaitLook>();
    look.ring = &ringRect.GetGameObject();
    look.noVideoNote = &noteRect.GetGameObject();
    return rect.GetGameObject();
}

// Wires the price pill's looks into the button: the cream pill behind coin and price while affordable, the
// "watch ad" pill over them otherwise, the free pill over everything in the tutorial, and the "MAX" pill once
// the kind is at the upgrade cap.
void AddPrice(World& world, Transform& button, UpgradesUIBase& ui) {
    const glm::vec2 at{0.0f, PriceY};
    ui.canPayObject = &RoundedShape(Widgets::Rect(world, "Can pay", button, Centre, PriceSize, at),
                                    Palette::Pill, PriceSize.y * 0.5f)
                           .GetGameObject();
    const float coinX = -PriceSize.x * 0.5f + CoinSize * 0.5f + 16.0f;
    Widgets::Icon(
        Widgets::Rect(world, "Coin", button, Centre, glm::vec2(CoinSize), at + glm::vec2(coinX, 0.0f)),
        engine::ImageIcon::Coin);
    const float textWidth = PriceSize.x - CoinSize - 32.0f;
    RectTransform& priceRect = Widgets::Rect(world, "Price", button, Centre, {textWidth, PriceSize.y},
                                             at + glm::vec2((CoinSize + 16.0f) * 0.5f, 0.0f));
    ui.priceText = &Widgets::Label(priceRect, "0", UpgradesUIBase::NormalFontSize, Palette::Ink);
    ui.cantPayObject = &AddAdPill(world, button, "Watch ad", Palette::Butter, "WATCH AD").GetGameObject();

    RectTransform& freeRect = AddAdPill(world, button, "Free", Palette::Mint, "FREE");
    ui.freeObject = &freeRect.GetGameObject();
    freeRect.GetGameObject().SetActive(false);

    RectTransform& maxRect = AddAdPill(world, button, "Max", Palette::Pill, "MAX");
    ui.maxObject = &maxRect.GetGameObject();
    maxRect.GetGameObject().SetActive(false);
}

template <class UI>
void AddButton(World& world, Transform& hud, const ButtonKind& kind, float x) {
    RectTransform& root =
        Widgets::Rect(world, kind.name, hud, {0.5f, 0.0f}, UpgradeButtonsBuilder::ButtonSize,
                      {x, UpgradeButtonsBuilder::RowHeight});
    root.SetPivot(Centre);
    Transform& button = root.GetTransform();
    root.GetGameObject().AddComponent<engine::Button>();
    AddCard(world, button, kind);
    auto& ui = root.GetGameObject().AddComponent<UI>();
    ui.levelText = &AddLevelLabel(world, button);
    AddPrice(world, button, ui);
    ui.adLoadingObject = &AddAdWait(world, button);
    RectTransform& arrow =
        Widgets::Rect(world, "Upgrade arrow", button, Centre, glm::vec2(ArrowSize), ArrowRest);
    Widgets::Icon(arrow, engine::ImageIcon::Arrow);
    arrow.GetGameObject().AddComponent<UpgradeArrow>();
    ui.upgradeArrow = &arrow.GetGameObject();
}

// "+5s" rising from the top of the timer button: the effect's local unit is EffectUnit reference units, and
// its texts climb one unit at local x TimerUpgradeEffect::StartPositon.x, so the parent sits that far left.
void AddTimerEffect(World& world, Transform& hud, float timerX) {
    const glm::vec2 at{timerX - TimerUpgradeEffect::StartPositon.x * EffectUnit,
                       UpgradeButtonsBuilder::RowHeight + UpgradeButtonsBuilder::ButtonSize.y * 0.5f};
    RectTransform& rect =
        Widgets::Rect(world, "Timer upgrade effect", hud, {0.5f, 0.0f}, glm::vec2(1.0f), at);
    rect.SetPivot(Centre);
    rect.GetTransform().SetLocalScale(glm::vec3(EffectUnit));
    rect.GetGameObject().AddComponent<TimerUpgradeEffect>().effectText =
        [](World& w, Transform* parent) -> GameObject& {
        RectTransform& text =
            Widgets::Rect(w, "Timer bonus", *parent, Centre, EffectTextSize, glm::vec2(0.0f));
        engine::Text& label = Widgets::Label(text, "", EffectFontSize, Palette::White);
        label.outline = true;
        label.shadow = true;
        return text.GetGameObject();
    };
}

engine::ParticleSystem& AddBurst(World& world, Transform& parent, const char* name,
                                 std::initializer_list<glm::vec4> colors, float spreadDegrees) {
    auto& burst = world.CreateObject(name, &parent).AddComponent<engine::ParticleSystem>();
    burst.settings.burstCount = 36;
    burst.settings.speed = 6.0f;
    burst.settings.spreadAngle = spreadDegrees;
    burst.settings.lifetime = 1.0f;
    burst.settings.size = 0.2f;
    burst.settings.colors = colors;
    return burst;
}

}  // namespace

void UpgradeButtonsBuilder::Build(World& world, Transform& hud) {
    World::Batch batch(world);
    const float step = ButtonSize.x + ButtonGap;
    AddButton<TimerUpgradeUI>(world, hud, {"Timer upgrade", Palette::Sky, engine::ImageIcon::Clock}, -step);
    AddButton<SizeUpgradeUI>(world, hud, {"Size upgrade", Palette::Lilac, engine::ImageIcon::Grow}, 0.0f);
    AddButton<SpeedUpgradeUI>(world, hud, {"Speed upgrade", Palette::Coral, engine::ImageIcon::Bolt}, step);
    AddTimerEffect(world, hud, -step);
}

void UpgradeButtonsBuilder::BuildParticles(World& world, Transform& hole) {
    World::Batch batch(world);
    GameObject& object = world.CreateObject("Upgrade particles", &hole);
    auto& systems = object.AddComponent<HoleUpgradeParticleSystems>();
    systems.size = &AddBurst(world, object.GetTransform(), "Size burst",
                             {Palette::Lilac, Palette::White, Palette::Butter}, 25.0f);
    systems.speed = &AddBurst(world, object.GetTransform(), "Speed burst",
                              {Palette::Coral, Palette::Peach, Palette::Butter}, 55.0f);

    // The win's confetti: paper that flutters up out of the hole and drifts down over the room round it. It
    // stays low and spreads wide: shot high, the papers would come up to the camera and fill the frame as one
    // block of big squares.
    engine::ParticleSystem& confetti =
        AddBurst(world, object.GetTransform(), "Win confetti",
                 {Palette::Coral, Palette::Peach, Palette::Butter, Palette::Mint, Palette::Sky, Palette::Lilac,
                  Palette::Pink},
                 75.0f);
    confetti.settings.burstCount = 120;
    confetti.settings.speed = 6.5f;
    confetti.settings.speedVariation = 0.6f;
    confetti.settings.gravity = 6.0f;
    confetti.settings.lifetime = 2.0f;
    confetti.settings.size = 0.16f;
    confetti.settings.spinSpeed = 540.0f;
    confetti.settings.shape = engine::ParticleShape::Quad;
    object.AddComponent<WinConfetti>().confetti = &confetti;
}

}  // namespace game
