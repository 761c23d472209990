#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class UpgradesBase;

// One upgrade button before the hole first moves: shows the upgrade's level ("LVL n"), its price and whether
// it can be paid, and hands a click to UpgradesBase::UpgradePress. It only displays what the upgrade
// component keeps; it decides nothing about money. Sits on the button's object, next to its engine::Button;
// the scene builder sets the looks and labels below before the object is created.
//
// Looks (the cap overrides the others, then the free look):
//   free (tutorialActive)              freeObject                       interactable
//   canPay                             canPayObject, upgradeArrow       interactable
//   not canPay, rewarded ad ready      cantPayObject                    interactable
//   not canPay, no rewarded ad ready   cantPayObject, adLoadingObject   not interactable (drawn dimmed)
//   at the upgrade cap                 maxObject ("MAX")                not interactable: no price, no ad
// "Rewarded ad ready" is RewardedAds::Instance->canShowAd(), read every frame; without the service no ad is.
//
// On create: finds its Button, then ReferenceUpgradesBase. On start: without an upgrade component it logs
// "No upgrade base instance found, disabling upgrade UI" and deactivates its object; otherwise it adds
// UpgradePress as a click action and shows the component's current values. Either way adLoadingObject starts
// hidden. Listens to (subscribed on enable):
//   HoleBackendEvents.UpgradesLoad     LoadUpgradeUI: level, price, affordability (three times at scene start)
//   HoleGameplayEvents.StartedMoving   UIGoesAway: shrinks to nothing in DisappearTime, then DisableUI
//   HoleBackendEvents.FirstTutorial    DisableUI: deactivates the button's object (level 0 shows none)
// Each frame it follows the component: the ad wait, a purchase pulse when the level changed, the free look,
// then the price and affordability, each rewritten only when the shown value differs.
class UpgradesUIBase : public engine::Component {
public:
    static constexpr float ScaleMax = 1.2f;               // peak scale of the purchase pulse, > 1
    static constexpr float DisappearTime = 0.25f;         // seconds of the shrink when play begins
    static constexpr const char* LevelFormat = "LVL ";    // prefix of the level label
    static constexpr float NormalFontSize = 50.0f;        // reference units, prices up to 999
    static constexpr float ThousandsFontSize = 40.0f;     // reference units, prices 1000 to 9999
    static constexpr float TenThousandsFontSize = 35.0f;  // reference units, prices from 10000

    engine::GameObject* canPayObject = nullptr;
    engine::GameObject* cantPayObject = nullptr;
    engine::GameObject* freeObject = nullptr;
    engine::GameObject* adLoadingObject = nullptr;
    engine::GameObject* upgradeArrow = nullptr;
    engine::GameObject* maxObject = nullptr;
    engine::Text* priceText = nullptr;
    engine::Text* levelText = nullptr;

    UpgradesBase* Upgrade() const { return upgradesBase; }
    engine::Button* UpgradeButton() const { return upgradeButton; }
    // What the button shows now, as a player reads it.
    int ShownLevel() const { return showLevelNumber; }
    int ShownPrice() const { return showPrice; }
    bool ShowsCanPay() const { return showCanPay; }
    // The tutorial's "free" look is up: the next upgrade costs nothing.
    bool ShowsFree() const;
    // The "MAX" look is up: the kind is at the upgrade cap.
    bool ShowsMax() const;

    // The price label's font size for a price.
    static float PriceFontSize(int price);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void Update(float seconds) override;

    // Finds the scene's single upgrade component of this button's kind and passes it to SetUpgradesBase.
    virtual void ReferenceUpgradesBase() = 0;
    void SetUpgradesBase(UpgradesBase* upgrade) { upgradesBase = upgrade; }

private:
    void LoadUpgradeUI();
    void SetLevelNumber();
    void SetUpgradePrice();
    void SetCanPay();
    void UpdateAdWait();
    void ShowMax();
    void Pulse();
    void UIGoesAway();
    void DisableUI();

    UpgradesBase* upgradesBase = nullptr;
    engine::Button* upgradeButton = nullptr;
    bool showCanPay = false;
    int showLevelNumber = 0;
    int showPrice = 0;
    // Play has begun: the button is shrinking away for good, so it neither sells nor pulses any more (a pulse
    // would cancel the shrink and leave the button on screen).
    bool goingAway = false;
};

}  // namespace game
