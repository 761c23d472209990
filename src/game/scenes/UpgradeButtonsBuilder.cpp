#include "game/scenes/UpgradeButtonsBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hud/SizeUpgradeUI.h"
#include "game/hud/SpeedUpgradeUI.h"
#include "game/hud/TimerUpgradeUI.h"
#include "game/hud/UpgradeArrow.h"
#include "game/scenes/Palette.h"
#include "game/scenes/Widgets.h"

namespace game {
namespace {

using engine::GameObject;
using engine::ImageShape;
using engine::RectTransform;
using engine::Transform;
using engine::World;

constexpr glm::vec2 Centre{0.5f};
constexpr float CornerRadius = 64.0f;            // reference units
constexpr float ShadowDrop = 14.0f;              // reference units the card's shadow sits below it
constexpr float BadgeDiameter = 150.0f;          // reference units
constexpr float BadgeY = 72.0f;                  // reference units above the card's centre
constexpr float IconSize = 110.0f;               // reference units
constexpr float LevelY = -46.0f;                 // reference units
constexpr float LevelFontSize = 58.0f;           // reference units per em
constexpr glm::vec2 PriceSize{236.0f, 84.0f};    // reference units
constexpr float PriceY = -112.0f;                // reference units
constexpr float CoinSize = 58.0f;                // reference units
constexpr glm::vec2 ArrowRest{116.0f, 108.0f};   // reference units; it bobs up to UpgradeArrow::UpperY
constexpr float ArrowSize = 84.0f;               // reference units
constexpr glm::vec4 MutedPill{1.0f, 1.0f, 1.0f, 0.45f};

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
    RoundedShape(Widgets::Rect(world, "Face", button, Centre, UpgradeButtonsBuilder::ButtonSize, glm::vec2(0.0f)),
                 kind.face, CornerRadius)
        .raycastTarget = true;
    RectTransform& badge = Widgets::Rect(world, "Badge", button, Centre, glm::vec2(BadgeDiameter), {0.0f, BadgeY});
    Widgets::Shape(badge, ImageShape::Circle, Palette::Pill);
    Widgets::Icon(Widgets::Rect(world, "Icon", badge.GetTransform(), Centre, glm::vec2(IconSize), glm::vec2(0.0f)),
                  kind.icon);
}

engine::Text& AddLevelLabel(World& world, Transform& button) {
    RectTransform& rect = Widgets::Rect(world, "Level", button, Centre, {UpgradeButtonsBuilder::ButtonSize.x, 70.0f},
                                        {0.0f, LevelY});
    engine::Text& label = Widgets::Label(rect, "LVL 1", LevelFontSize, Palette::White);
    label.outline = true;
    return label;
}

// Wires the price pill's looks into the button: the bright pill while affordable, a muted one otherwise (the
// disabled button then dims the coin and the price too), and the free pill over everything in the tutorial.
void AddPrice(World& world, Transform& button, UpgradesUIBase& ui) {
    const glm::vec2 at{0.0f, PriceY};
    ui.canPayObject = &RoundedShape(Widgets::Rect(world, "Can pay", button, Centre, PriceSize, at), Palette::Pill,
                                    PriceSize.y * 0.5f)
                           .GetGameObject();
    ui.cantPayObject = &RoundedShape(Widgets::Rect(world, "Cannot pay", button, Centre, PriceSize, at), MutedPill,
                                     PriceSize.y * 0.5f)
                            .GetGameObject();
    const float coinX = -PriceSize.x * 0.5f + CoinSize * 0.5f + 16.0f;
    Widgets::Icon(Widgets::Rect(world, "Coin", button, Centre, glm::vec2(CoinSize), at + glm::vec2(coinX, 0.0f)),
                  engine::ImageIcon::Coin);
    const float textWidth = PriceSize.x - CoinSize - 32.0f;
    RectTransform& priceRect = Widgets::Rect(world, "Price", button, Centre, {textWidth, PriceSize.y},
                                             at + glm::vec2((CoinSize + 16.0f) * 0.5f, 0.0f));
    ui.priceText = &Widgets::Label(priceRect, "0", UpgradesUIBase::NormalFontSize, Palette::Ink);

    RectTransform& freeRect = Widgets::Rect(world, "Free", button, Centre, PriceSize, at);
    RoundedShape(freeRect, Palette::Mint, PriceSize.y * 0.5f);
    engine::Text& freeLabel = Widgets::Label(
        Widgets::Rect(world, "Label", freeRect.GetTransform(), Centre, PriceSize, glm::vec2(0.0f)), "FREE",
        UpgradesUIBase::NormalFontSize, Palette::White);
    freeLabel.outline = true;
    ui.freeObject = &freeRect.GetGameObject();
    freeRect.GetGameObject().SetActive(false);
}

template <class UI>
void AddButton(World& world, Transform& hud, const ButtonKind& kind, float x) {
    RectTransform& root = Widgets::Rect(world, kind.name, hud, {0.5f, 0.0f}, UpgradeButtonsBuilder::ButtonSize,
                                        {x, UpgradeButtonsBuilder::RowHeight});
    root.SetPivot(Centre);
    Transform& button = root.GetTransform();
    root.GetGameObject().AddComponent<engine::Button>();
    AddCard(world, button, kind);
    auto& ui = root.GetGameObject().AddComponent<UI>();
    ui.levelText = &AddLevelLabel(world, button);
    AddPrice(world, button, ui);
    // The wait for a rewarded ad shows no graphic of its own yet (there is no ad service to wait for): the
    // disabled, dimmed button says that the upgrade cannot be bought.
    ui.adLoadingObject = &Widgets::Rect(world, "Ad wait", button, Centre, PriceSize, {0.0f, PriceY}).GetGameObject();
    RectTransform& arrow = Widgets::Rect(world, "Upgrade arrow", button, Centre, glm::vec2(ArrowSize), ArrowRest);
    Widgets::Icon(arrow, engine::ImageIcon::Arrow);
    arrow.GetGameObject().AddComponent<UpgradeArrow>();
    ui.upgradeArrow = &arrow.GetGameObject();
}

}  // namespace

void UpgradeButtonsBuilder::Build(World& world, Transform& hud) {
    World::Batch batch(world);
    const float step = ButtonSize.x + ButtonGap;
    AddButton<TimerUpgradeUI>(world, hud, {"Timer upgrade", Palette::Sky, engine::ImageIcon::Clock}, -step);
    AddButton<SizeUpgradeUI>(world, hud, {"Size upgrade", Palette::Lilac, engine::ImageIcon::Grow}, 0.0f);
    AddButton<SpeedUpgradeUI>(world, hud, {"Speed upgrade", Palette::Coral, engine::ImageIcon::Bolt}, step);
}

}  // namespace game
