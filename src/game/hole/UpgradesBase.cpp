#include "game/hole/UpgradesBase.h"

#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "game/core/HoleBackendEvents.h"
#include "game/core/HoleUIEvents.h"
#include "game/core/PublishEvents.h"
#include "game/core/SaturatingMath.h"
#include "game/hole/MoneySystem.h"

namespace game {

void UpgradesBase::OnCreate() {
    moneySystem = GetWorld().FindObjectOfType<MoneySystem>();
    if (!moneySystem) {
        engine::Log::Warning("no moneySystem instance found, disabling upgrade system");
        GetGameObject().SetActive(false);
        return;
    }
    currentUpgradeIndex = 0;
    currentPrice = upgradePrices.GetUpgradePrice(0);
    tutorialActive = false;
    canPay = MoneyCoversPrice();
}

void UpgradesBase::OnEnable() {
    if (!moneySystem) return;
    HoleBackendEvents::OnMoneyLoad.Subscribe(this, &UpgradesBase::LoadUpgrade);
    HoleBackendEvents::OnSaveAll.Subscribe(this, &UpgradesBase::SaveIndex);
    HoleUIEvents::OnTimerUpgrade.Subscribe(this, &UpgradesBase::CheckIfCanPay);
    HoleUIEvents::OnSizeUpgrade.Subscribe(this, &UpgradesBase::CheckIfCanPay);
    HoleUIEvents::OnSpeedUpgrade.Subscribe(this, &UpgradesBase::CheckIfCanPay);
    HoleBackendEvents::OnSecondTutorial.Subscribe(this, &UpgradesBase::SetFree);
    HoleBackendEvents::OnSecondTutorialEnd.Subscribe(this, &UpgradesBase::SetPaid);
    PublishEvents::OnUpgradeReward.Subscribe(this, &UpgradesBase::RewardedUpgrade);
}

void UpgradesBase::OnDisable() {
    HoleBackendEvents::OnMoneyLoad.Unsubscribe(this, &UpgradesBase::LoadUpgrade);
    HoleBackendEvents::OnSaveAll.Unsubscribe(this, &UpgradesBase::SaveIndex);
    HoleUIEvents::OnTimerUpgrade.Unsubscribe(this, &UpgradesBase::CheckIfCanPay);
    HoleUIEvents::OnSizeUpgrade.Unsubscribe(this, &UpgradesBase::CheckIfCanPay);
    HoleUIEvents::OnSpeedUpgrade.Unsubscribe(this, &UpgradesBase::CheckIfCanPay);
    HoleBackendEvents::OnSecondTutorial.Unsubscribe(this, &UpgradesBase::SetFree);
    HoleBackendEvents::OnSecondTutorialEnd.Unsubscribe(this, &UpgradesBase::SetPaid);
    PublishEvents::OnUpgradeReward.Unsubscribe(this, &UpgradesBase::RewardedUpgrade);
}

bool UpgradesBase::MoneyCoversPrice() const {
    return moneySystem->CurrentMoney() >= currentPrice;
}

void UpgradesBase::LoadUpgrade() {
    LoadIndex();
    currentPrice = upgradePrices.GetUpgradePrice(currentUpgradeIndex);
    canPay = MoneyCoversPrice();
    LoadedEvent();
    HoleBackendEvents::UpgradesLoadEvent();
}

void UpgradesBase::CheckIfCanPay() {
    canPay = MoneyCoversPrice();
}

void UpgradesBase::UpgradePress() {
    if (tutorialActive) {
        FreeUpgrade();
        return;
    }
    if (!canPay) return;
    moneySystem->ReduceMoney(currentPrice);
    currentUpgradeIndex = SaturatingAdd(currentUpgradeIndex, 1);
    currentPrice = upgradePrices.GetUpgradePrice(currentUpgradeIndex);
    UpgradeEvent();
}

void UpgradesBase::FreeUpgrade() {
    currentUpgradeIndex = SaturatingAdd(currentUpgradeIndex, 1);
    currentPrice = upgradePrices.GetUpgradePrice(currentUpgradeIndex);
    UpgradeEvent();
}

void UpgradesBase::SetFree() {
    currentPrice = 0;
    canPay = true;
    tutorialActive = true;
}

void UpgradesBase::SetPaid() {
    tutorialActive = false;
    currentPrice = upgradePrices.GetUpgradePrice(currentUpgradeIndex);
    canPay = MoneyCoversPrice();
}

void UpgradesBase::RewardedUpgrade(RewardType rewardType) {
    if (rewardType == RewardKind()) FreeUpgrade();
}

}  // namespace game
