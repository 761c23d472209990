/*
 * Builds four separate tutorial displays under the HUD, each by its own method and each ending in
 * a component that receives pointers to the parts it controls. The methods share the dark layer,
 * outline and rounding helpers but no state. Order matters within them: a later sibling lies in
 * front of an earlier one, so dark layers come before what must stay visible over them.
 * BuildWalkThrough also depends on what the HUD already holds, because it searches it for upgrade
 * buttons.
 */
#include "game/scenes/TutorialsBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hud/joystick/Handle.h"
#include "game/hud/tutorials/CollectTutorial.h"
#include "game/hud/tutorials/MovementTutorial.h"
#include "game/hud/tutorials/SecondTutorial.h"
#include "game/hud/tutorials/TouchRelay.h"
#include "game/hud/tutorials/TutorialHand.h"
#include "game/hud/tutorials/UpgradeTutorial.h"
#include "game/hud/upgrades/UpgradesUIBase.h"
#include "game/look/Palette.h"
#include "game/look/Widgets.h"
#include "game/services/BannerStrip.h"

namespace game {
namespace {

using engine::GameObject;
using engine::ImageShape;
using engine::RectTransform;
using engine::Transform;
using engine::World;

constexpr glm::vec2 Centre{0.5f};
constexpr float DimAlpha = 0.62f;                   // see-through ink over the scene
constexpr float ShadowDrop = 16.0f;                 // reference units
constexpr glm::vec2 CardSize{820.0f, 640.0f};       // reference units
constexpr float CardY = 80.0f;                      // reference units above the screen's centre
constexpr glm::vec2 ContinueSize{420.0f, 150.0f};   // reference units
// Leaves room for the words below the stick: their centre is 150 + 70 = 220 under the stick's
// centre and their box reaches 45 further, to 265, which keeps 35 units clear above the banner's
// height.
constexpr float HintY = BannerStrip::Height + 300.0f;  // reference units from the bottom to the stick's centre
constexpr float HintBase = 300.0f;                  // reference units, the ghost stick's diameter
constexpr float HintFinger = 150.0f;                // reference units
constexpr float HintTextGap = 70.0f;                // reference units from the ghost stick's rim to the hint's centre
constexpr float HandSize = 160.0f;                  // reference units of a walk-through hand
constexpr glm::vec2 HandOffset{70.0f, -110.0f};     // from a button's centre: the fingertip on its middle

engine::Text& Outlined(engine::Text& label) {
    label.outline = true;
    label.outlineColor = Palette::Ink;
    label.wrap = false;
    return label;
}

// A full-screen layer that swallows every touch that reaches it.
engine::Image& DarkLayer(World& world, const char* name, Transform& hud, glm::vec4 color) {
    // Created as the newest child of its parent, it lies over the siblings already there; what is
    // added afterwards lies in front and gets touches first.
    GameObject& object = world.CreateObject(name, &hud);
    object.AddComponent<RectTransform>().Stretch();
    auto& image = object.AddComponent<engine::Image>();
    image.color = color;
    image.raycastTarget = true;
    return image;
}

engine::Image& Rounded(RectTransform& rect, glm::vec4 color, float radius) {
    engine::Image& image = Widgets::Shape(rect, ImageShape::RoundedRectangle, color);
    image.cornerRadius = radius;
    return image;
}

}  // namespace

void TutorialsBuilder::BuildShopOverlay(World& world, Transform& hud) {
    engine::Image& overlay =
        DarkLayer(world, "Upgrade tutorial overlay", hud, Palette::Ink.WithAlpha(DimAlpha));
    // Sits on an object beside the overlay, not on it, so the overlay can be switched off without
    // taking the tutorial along. It has to exist before the TouchRelay, whose action holds it by
    // reference.
    auto& tutorial = world.CreateObject("Upgrade tutorial", &hud).AddComponent<UpgradeTutorial>();
    tutorial.darkBackground = &overlay;
    overlay.GetGameObject().AddComponent<TouchRelay>([&tutorial] { tutorial.ImageTouched(); });
}

void TutorialsBuilder::BuildJoystickHint(World& world, Transform& hud) {
    RectTransform& hint = Widgets::Rect(world, "Joystick hint", hud, {0.5f, 0.0f}, glm::vec2(HintBase), {0.0f, HintY});
    hint.SetPivot(Centre);
    Transform& inside = hint.GetTransform();
    Widgets::Shape(Widgets::Rect(world, "Ghost base", inside, Centre, glm::vec2(HintBase), glm::vec2(0.0f)),
                   ImageShape::Ring, {1.0f, 1.0f, 1.0f, 0.7f})
        .ringThickness = 10.0f;
    RectTransform& finger =
        Widgets::Rect(world, "Finger", inside, Centre, glm::vec2(HintFinger), glm::vec2(0.0f));
    Widgets::Icon(finger, engine::ImageIcon::Hand);
    finger.GetGameObject().AddComponent<Handle>();
    // Under the stick, where the finger's figure eight never reaches: above it the words would cross the hole.
    Outlined(Widgets::Label(Widgets::Rect(world, "Hint text", inside, Centre, {900.0f, 90.0f},
                                          {0.0f, -HintBase * 0.5f - HintTextGap}),
                            "HOLD AND DRAG TO MOVE", 64.0f, Palette::White));
    // Receives the whole hint group, so ring, finger and words can be shown or hidden as one
    // object.
    world.CreateObject("Movement tutorial", &hud).AddComponent<MovementTutorial>().joystick = &hint.GetGameObject();
}

// Call it after the upgrade buttons have been added as direct children of hud: deeper ones are not
// searched and later ones are missed. With none found, the dark layer and the tutorial are still
// built, with empty lists.
void TutorialsBuilder::BuildWalkThrough(World& world, Transform& hud) {
    std::vector<GameObject*> buttons;
    // The buttons are gathered before anything is created, because the objects made below become
    // children of hud too and would change the list while it is being walked.
    for (Transform* child : hud.Children())
        if (child->GetGameObject().GetComponent<UpgradesUIBase>()) buttons.push_back(&child->GetGameObject());
    // Covers the buttons found above, which are older siblings, while the hands made in the loop
    // below lie in front of it.
    engine::Image& dark = DarkLayer(world, "Walk-through dark", hud, Palette::Ink.WithAlpha(DimAlpha));
    auto& tutorial = world.CreateObject("Walk-through", &hud).AddComponent<SecondTutorial>();
    tutorial.darkBackground = &dark.GetGameObject();
    for (GameObject* button : buttons) {
        const auto& rect = *button->GetComponent<RectTransform>();
        // Takes over the button's anchor and pivot as well as its position, so the hand keeps its
        // place beside the button when the screen's shape changes. AnchorMin alone is enough for a
        // button anchored to a point.
        RectTransform& hand = Widgets::Rect(world, "Walk-through hand", hud, rect.AnchorMin(), glm::vec2(HandSize),
                                            rect.AnchoredPosition() + HandOffset);
        hand.SetPivot(rect.Pivot());
        Widgets::Icon(hand, engine::ImageIcon::Hand);
        hand.GetGameObject().AddComponent<TutorialHand>();
        // upgrades and hands grow together: the hand at an index belongs to the button at the same
        // index.
        tutorial.upgrades.push_back(button);
        tutorial.hands.push_back(&hand.GetGameObject());
    }
}

void TutorialsBuilder::BuildCollectPopUp(World& world, Transform& hud) {
    GameObject& root = world.CreateObject("Collect tutorial", &hud);
    root.AddComponent<RectTransform>().Stretch();
    Transform& inside = root.GetTransform();
    engine::Image& dark = DarkLayer(world, "Pop-up dark", inside, Palette::Ink.WithAlpha(DimAlpha));

    RectTransform& card = Widgets::Rect(world, "Pop-up", inside, Centre, CardSize, {0.0f, CardY});
    // As large as the card and made before it, so that just a strip of 16 units shows below the
    // card's edge.
    Rounded(Widgets::Rect(world, "Shadow", card.GetTransform(), Centre, CardSize, {0.0f, -ShadowDrop}), Palette::Drop,
            72.0f);
    Rounded(Widgets::Rect(world, "Card", card.GetTransform(), Centre, CardSize, glm::vec2(0.0f)), Palette::Pill, 72.0f);
    Widgets::Icon(Widgets::Rect(world, "Coin", card.GetTransform(), Centre, glm::vec2(150.0f), {0.0f, 170.0f}),
                  engine::ImageIcon::Coin);

    // A sibling of the card, not its child, so CardY must be added by hand: 80 - 60 = 20 above the
    // screen's centre. The width of 820 - 100 = 720 leaves a margin of 50 on each side of the
    // card.
    RectTransform& text = Widgets::Rect(world, "Collect text", inside, Centre, {CardSize.x - 100.0f, 300.0f},
                                        {0.0f, CardY - 60.0f});
    engine::Text& words = Widgets::Label(text, "SWALLOW EVERYTHING!\nSteer the hole under the things in the room "
                                               "and collect them all to win.",
                                         52.0f, Palette::Ink);
    words.lineSpacing = 1.1f;

    // Straddles the card's lower edge: y is 80 - 320 - 75 + 30 = -285, which puts the button's top
    // at -210, 30 units above the card's bottom at -240.
    RectTransform& button = Widgets::Rect(world, "Pop-up continue", inside, Centre, ContinueSize,
                                          {0.0f, CardY - CardSize.y * 0.5f - ContinueSize.y * 0.5f + 30.0f});
    Rounded(Widgets::Rect(world, "Shadow", button.GetTransform(), Centre, ContinueSize, {0.0f, -ShadowDrop}),
            Palette::Drop, ContinueSize.y * 0.5f);
    // The face is what catches the touch, while the Button that answers it is added to the parent
    // object at the end.
    Rounded(Widgets::Rect(world, "Face", button.GetTransform(), Centre, ContinueSize, glm::vec2(0.0f)), Palette::Mint,
            ContinueSize.y * 0.5f)
        .raycastTarget = true;
    Outlined(Widgets::Label(Widgets::Rect(world, "Label", button.GetTransform(), Centre, ContinueSize, glm::vec2(0.0f)),
                            "CONTINUE", 64.0f, Palette::White));

    // Placed on the stretched root above the parts it gets. Card, text and button are handed over
    // as separate objects, which is why none of them is nested in another.
    auto& tutorial = root.AddComponent<CollectTutorial>();
    tutorial.popUp = &card.GetGameObject();
    tutorial.button = &button.GetGameObject();
    tutorial.darkBackground = &dark.GetGameObject();
    tutorial.collectText = &text.GetGameObject();
    // Added last because the action refers to the tutorial, which must outlive this button; both
    // belong to the same root.
    button.GetGameObject().AddComponent<engine::Button>().AddClickAction([&tutorial] { tutorial.ContinuePress(); });
}

}  // namespace game
