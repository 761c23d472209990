#include "game/scenes/LevelEndHud.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hud/MoneyUI.h"
#include "game/hud/joystick/Joystick.h"
#include "game/hud/joystick/JoystickVisibility.h"
#include "game/hud/levelend/BannerClearance.h"
#include "game/hud/levelend/CoinsGoUp.h"
#include "game/hud/levelend/ResetButton.h"
#include "game/hud/levelend/TimeUpUI.h"
#include "game/look/Palette.h"
#include "game/scenes/ContinueOfferBuilder.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Image;
using engine::ImageShape;
using engine::RectTransform;
using engine::Text;
using engine::Transform;
using engine::World;

constexpr float RibbonEdgeAlpha = 0.22f;  // the hem of the ribbon: see-through ink

constexpr float EdgeMargin = 40.0f;            // reference units from the screen's edges
constexpr glm::vec2 PillSize{310.0f, 120.0f};  // reference units
constexpr float PillIcon = 88.0f;              // reference units
constexpr float CoinSize = 72.0f;              // reference units of one flying coin
constexpr float ResetSize = 120.0f;            // reference units, the reset button's diameter
// The banner waits and leaves at SideTextLimit along its track's x axis. The track is scaled up so that those
// 800 units put the whole band, which spans the reference width, off the portrait screen on either side.
constexpr float BannerTrackScale = 1.75f;
constexpr glm::vec2 BannerSize{1080.0f / BannerTrackScale, 260.0f / BannerTrackScale};  // track units
constexpr float BannerFontSize = 150.0f / BannerTrackScale;                             // track units per em
constexpr float BannerHeight = 220.0f;  // reference units above the screen's centre
// Wider than any portrait canvas (a 4:3 tablet's is about 1440 reference units), so it always spans the width.
constexpr float RibbonWidth = 3000.0f / BannerTrackScale;  // track units
constexpr float RibbonHem = 14.0f / BannerTrackScale;      // track units, the darker strip along each edge

// A rectangle under parent placed by one anchor point, pivot on the anchor, so a corner anchor with a
// position pointing inwards keeps the whole rectangle on screen.
RectTransform& AddRect(World& world, const char* name, Transform& parent, glm::vec2 anchor, glm::vec2 size,
                       glm::vec2 position = glm::vec2(0.0f)) {
    GameObject& object = world.CreateObject(name, &parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

Image& AddImage(RectTransform& rect, ImageShape shape, glm::vec4 color) {
    auto& image = rect.GetGameObject().AddComponent<Image>();
    image.shape = shape;
    image.color = color;
    image.raycastTarget = false;
    return image;
}

Image& AddCoinIcon(RectTransform& rect) {
    Image& coin = AddImage(rect, ImageShape::Icon, Palette::White);
    coin.icon = engine::ImageIcon::Coin;
    return coin;
}

// The counter's pivot is its centre, so it shrinks and grows in place.
GameObject& BuildMoneyCounter(World& world, Transform& root) {
    RectTransform& pill = AddRect(world, "Money", root, {0.0f, 1.0f}, PillSize, {EdgeMargin, -EdgeMargin});
    pill.SetPivot({0.5f, 0.5f});
    pill.SetAnchoredPosition({EdgeMargin + PillSize.x * 0.5f, -EdgeMargin - PillSize.y * 0.5f});
    AddImage(pill, ImageShape::RoundedRectangle, Palette::Pill).cornerRadius = PillSize.y * 0.5f;
    RectTransform& coin =
        AddRect(world, "Coin", pill.GetTransform(), {0.0f, 0.5f}, glm::vec2(PillIcon), {16.0f, 0.0f});
    AddCoinIcon(coin);
    RectTransform& labelRect = AddRect(world, "Label", pill.GetTransform(), {1.0f, 0.5f},
                                       {PillSize.x - PillIcon - 56.0f, PillSize.y}, {-20.0f, 0.0f});
    auto& label = labelRect.GetGameObject().AddComponent<Text>();
    label.fontSize = 64.0f;
    label.color = Palette::Ink;
    pill.GetGameObject().AddComponent<MoneyUI>().moneyText = &label;
    return coin.GetGameObject();
}

// A round button with a circling arrow: a ring with a gap and an arrowhead at the gap's end.
void BuildResetButton(World& world, Transform& root) {
    RectTransform& rect = AddRect(world, "Reset", root, {1.0f, 1.0f}, glm::vec2(ResetSize));
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({-EdgeMargin - ResetSize * 0.5f, -EdgeMargin - ResetSize * 0.5f});
    Image& face = AddImage(rect, ImageShape::Circle, Palette::Pill);
    face.raycastTarget = true;
    Image& ring =
        AddImage(AddRect(world, "Circling", rect.GetTransform(), {0.5f, 0.5f}, glm::vec2(ResetSize * 0.56f)),
                 ImageShape::Ring, Palette::Ink);
    ring.ringThickness = 11.0f;
    ring.fill = engine::ImageFill::Radial360;
    ring.fillAmount = 0.78f;
    RectTransform& head = AddRect(world, "Arrowhead", rect.GetTransform(), {0.5f, 0.5f},
                                  glm::vec2(ResetSize * 0.3f), {-ResetSize * 0.07f, ResetSize * 0.26f});
    head.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
    AddImage(head, ImageShape::Icon, Palette::White).icon = engine::ImageIcon::Arrow;

    auto& reset = rect.GetGameObject().AddComponent<ResetButton>();
    rect.GetGameObject().AddComponent<engine::Button>().AddClickAction([&reset] { reset.ResetLevel(); });
}

// The banner slides along its track, carrying its band with it.
TimeUpUI& BuildBanner(World& world, Transform& root) {
    RectTransform& track =
        AddRect(world, "Finish track", root, {0.5f, 0.5f}, BannerSize, {0.0f, BannerHeight});
    track.GetTransform().SetLocalScale(glm::vec3(BannerTrackScale));
    RectTransform& ribbonRect =
        AddRect(world, "Finish ribbon", track.GetTransform(), {0.5f, 0.5f}, {RibbonWidth, BannerSize.y});
    Image& ribbon = AddImage(ribbonRect, ImageShape::Rectangle, Palette::Mint);
    for (const float edge : {0.0f, 1.0f})
        AddImage(AddRect(world, "Hem", ribbonRect.GetTransform(), {0.5f, edge}, {RibbonWidth, RibbonHem}),
                 ImageShape::Rectangle, Palette::Ink.WithAlpha(RibbonEdgeAlpha));
    RectTransform& banner = AddRect(world, "Finish text", track.GetTransform(), {0.5f, 0.5f}, BannerSize);
    RectTransform& labelRect = AddRect(world, "Label", banner.GetTransform(), {0.5f, 0.5f}, BannerSize);
    auto& label = labelRect.GetGameObject().AddComponent<Text>();
    label.fontSize = BannerFontSize;
    label.color = Palette::White;
    label.outline = true;
    label.shadow = true;
    label.wrap = false;

    GameObject& owner = world.CreateObject("Time up UI", &root);
    auto& timeUp = owner.AddComponent<TimeUpUI>();
    timeUp.finishText = &banner.GetGameObject();
    timeUp.ribbon = &ribbon;
    timeUp.winColor = Palette::Mint;
    timeUp.failColor = Palette::Coral;
    auto& clearance = owner.AddComponent<BannerClearance>();
    clearance.track = &track;
    clearance.band = &banner;
    return timeUp;
}

GameObject& BuildCoin(World& world, Transform* parent) {
    GameObject& coin = world.CreateObject("Flying coin", parent);
    auto& rect = coin.AddComponent<RectTransform>();
    rect.SetSizeDelta(glm::vec2(CoinSize));
    AddCoinIcon(rect);
    return coin;
}

void BuildCoinLayer(World& world, Transform& root, GameObject& moneyCoinIcon) {
    GameObject& layer = world.CreateObject("Coin layer", &root);
    layer.AddComponent<RectTransform>().Stretch();
    auto& coins = layer.AddComponent<CoinsGoUp>();
    coins.singleCoin = BuildCoin;
    coins.moneyCoinIcon = &moneyCoinIcon;
}

}  // namespace

void BuildLevelEndHud(World& world, Transform& hudRoot, Joystick& joystick) {
    World::Batch batch(world);
    GameObject& moneyCoinIcon = BuildMoneyCounter(world, hudRoot);
    BuildResetButton(world, hudRoot);
    BuildBanner(world, hudRoot).continueUI = &ContinueOfferBuilder::Build(world, hudRoot);
    BuildCoinLayer(world, hudRoot, moneyCoinIcon);

    auto& visibility = joystick.GetGameObject().AddComponent<JoystickVisibility>();
    visibility.background = joystick.background->GetGameObject().GetComponent<Image>();
    visibility.handle = joystick.handle->GetGameObject().GetComponent<Image>();
}

}  // namespace game
