#include "game/hud/upgrades/UpgradesUIBase.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/HoleBackendEvents.h"
#include "game/core/HoleGameplayEvents.h"
#include "game/core/MyDataValues.h"
#include "game/core/SaturatingMath.h"
#include "game/hole/UpgradesBase.h"
#include "game/services/RewardedAds.h"

namespace game {
namespace {

// Without a rewarded-ad service no advertisement is ever ready.
bool RewardedAdReady() {
    return RewardedAds::Instance && RewardedAds::Instance->canShowAd();
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

bool ActiveInHierarchy(const engine::GameObject* object) {
    return object && object->ActiveInHierarchy();
}

}  // namespace

float UpgradesUIBase::PriceFontSize(int price) {
    if (price <= 999) return NormalFontSize;
    if (price <= 9999) return ThousandsFontSize;
    return TenThousandsFontSize;
}

void UpgradesUIBase::OnCreate() {
    upgradeButton = GetGameObject().GetComponent<engine::Button>();
    ReferenceUpgradesBase();
}

void UpgradesUIBase::OnEnable() {
    subscriptions.Add(HoleBackendEvents::OnUpgradesLoad, this, &UpgradesUIBase::LoadUpgradeUI);
    subscriptions.Add(HoleGameplayEvents::OnStartedMoving, this, &UpgradesUIBase::UIGoesAway);
    subscriptions.Add(HoleBackendEvents::OnFirstTutorial, this, &UpgradesUIBase::DisableUI);
}

void UpgradesUIBase::OnStart() {
    SetActive(adLoadingObject, false);
    if (!upgradesBase) {
        engine::Log::Warning("No upgrade base instance found, disabling upgrade UI");
        GetGameObject().SetActive(false);
        return;
    }
    // A tap that lands while the button shrinks away would buy an upgrade after play has begun.
    if (upgradeButton)
        upgradeButton->AddClickAction([this] {
            if (!goingAway) upgradesBase->UpgradePress();
        });
    // Shows the component's created values, so a scene whose progress loads later never flashes empty labels
    // or pulses on its first frame.
    LoadUpgradeUI();
}

void UpgradesUIBase::LoadUpgradeUI() {
    if (!upgradesBase) return;
    SetLevelNumber();
    SetUpgradePrice();
    SetCanPay();
    if (upgradesBase->AtCap()) ShowMax();
}

void UpgradesUIBase::SetLevelNumber() {
    showLevelNumber = SaturatingAdd(upgradesBase->CurrentUpgradeIndex(), 1);
    if (levelText) levelText->text = LevelFormat + std::to_string(showLevelNumber);
}

void UpgradesUIBase::SetUpgradePrice() {
    showPrice = upgradesBase->CurrentPrice();
    if (!priceText) return;
    priceText->text = std::to_string(showPrice);
    const float size = PriceFontSize(showPrice);
    if (priceText->fontSize != size) priceText->fontSize = size;
}

bool UpgradesUIBase::ShowsFree() const { return freeObject && freeObject->ActiveInHierarchy(); }

bool UpgradesUIBase::ShowsMax() const {
    return ActiveInHierarchy(maxObject);
}

// Nothing left to sell: no price, no affordability, and no ad that would reward nothing.
void UpgradesUIBase::ShowMax() {
    for (engine::GameObject* look : {canPayObject, cantPayObject, freeObject, adLoadingObject, upgradeArrow})
        SetActive(look, false);
    SetActive(maxObject, true);
    // The dimmed button draws its layers see-through: a price under the pill would show.
    if (priceText) priceText->text.clear();
    if (upgradeButton) upgradeButton->interactable = false;
}

void UpgradesUIBase::SetCanPay() {
    if (upgradesBase->TutorialActive()) return;
    const bool canPay = upgradesBase->CanPay();
    SetActive(canPayObject, canPay);
    SetActive(upgradeArrow, canPay);
    SetActive(cantPayObject, !canPay);
    showCanPay = canPay;
}

void UpgradesUIBase::Update(float) {
    if (!upgradesBase) return;
    if (showLevelNumber != SaturatingAdd(upgradesBase->CurrentUpgradeIndex(), 1)) {
        SetLevelNumber();
        if (!goingAway) Pulse();
    }
    if (upgradesBase->AtCap()) {
        if (!ShowsMax()) ShowMax();
        return;
    }
    UpdateAdWait();
    const bool free = upgradesBase->TutorialActive();
    if (free && !ActiveInHierarchy(freeObject)) {
        SetActive(canPayObject, false);
        SetActive(cantPayObject, false);
        SetActive(freeObject, true);
    } else if (!free && ActiveInHierarchy(freeObject)) {
        SetActive(freeObject, false);
        SetCanPay();
    }
    if (showPrice != upgradesBase->CurrentPrice()) SetUpgradePrice();
    if (showCanPay != upgradesBase->CanPay()) SetCanPay();
}

void UpgradesUIBase::UpdateAdWait() {
    if (!adLoadingObject) return;
    const bool adReady = RewardedAdReady();
    const bool canPay = upgradesBase->CanPay();
    if (adLoadingObject->ActiveInHierarchy() && (adReady || canPay)) {
        adLoadingObject->SetActive(false);
        if (upgradeButton) upgradeButton->interactable = true;
    } else if (!adLoadingObject->ActiveSelf() && !canPay && !adReady && !upgradesBase->TutorialActive()) {
        adLoadingObject->SetActive(true);
        if (upgradeButton) upgradeButton->interactable = false;
    }
}

// Swell, then settle; a purchase during a pulse starts it again from the current size.
void UpgradesUIBase::Pulse() {
    engine::GameObject& object = GetGameObject();
    const float half = MyDataValues::UITransitionTime * 0.5f;
    engine::Tween::Cancel(object);
    engine::Tween::Scale(object, glm::vec3(ScaleMax), half)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([&object, half] {
            engine::Tween::Scale(object, glm::vec3(1.0f), half).SetEase(engine::Ease::InCubic);
        });
}

void UpgradesUIBase::UIGoesAway() {
    goingAway = true;
    engine::GameObject& object = GetGameObject();
    // A pulse still settling would otherwise grow the button back after it has shrunk.
    engine::Tween::Cancel(object);
    engine::Tween::Scale(object, glm::vec3(0.0f), DisappearTime)
        .SetEase(engine::Ease::InCubic)
        .OnComplete([this] { DisableUI(); });
}

void UpgradesUIBase::DisableUI() {
    GetGameObject().SetActive(false);
}

}  // namespace game
