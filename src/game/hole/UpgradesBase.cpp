/*
 * Runs one kind of upgrade from loading to purchase, reaching its save slot and events through the
 * functions in kind. Once the money is loaded, the saved level sets the price and whether the
 * balance covers it. A press then takes a free level during the tutorial, buys one, or asks for an
 * ad whose reward comes back as an event. Level, price and canPay must stay in step, so changes to
 * the first two come before the upgrade event.
 */
#include "game/hole/UpgradesBase.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "game/core/HoleBackendEvents.h"
#include "game/core/HoleUIEvents.h"
#include "game/core/PublishEvents.h"
#include "game/core/SaturatingMath.h"
#include "game/core/SaveData.h"
#include "game/hole/MoneySystem.h"
#include "game/services/RewardedAds.h"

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
    // Without a balance to check, nothing is subscribed, so no handler can reach the null
    // moneySystem.
    if (!moneySystem) return;
    subscriptions.Add(HoleBackendEvents::OnMoneyLoad, this, &UpgradesBase::LoadUpgrade);
    subscriptions.Add(HoleBackendEvents::OnSaveAll, this, &UpgradesBase::SaveIndex);
    // All three kinds share one balance, so a purchase of any of them can make this one
    // unaffordable.
    subscriptions.Add(HoleUIEvents::OnTimerUpgrade, this, &UpgradesBase::CheckIfCanPay);
    subscriptions.Add(HoleUIEvents::OnSizeUpgrade, this, &UpgradesBase::CheckIfCanPay);
    subscriptions.Add(HoleUIEvents::OnSpeedUpgrade, this, &UpgradesBase::CheckIfCanPay);
    subscriptions.Add(HoleBackendEvents::OnSecondTutorial, this, &UpgradesBase::SetFree);
    subscriptions.Add(HoleBackendEvents::OnSecondTutorialEnd, this, &UpgradesBase::SetPaid);
    subscriptions.Add(PublishEvents::OnUpgradeReward, this, &UpgradesBase::RewardedUpgrade);
}

bool UpgradesBase::MoneyCoversPrice() const {
    return !AtCap() && moneySystem->CurrentMoney() >= currentPrice;
}

void UpgradesBase::LoadIndex() {
    currentUpgradeIndex = kind.savedCount();
}

void UpgradesBase::SaveIndex() {
    kind.saveCount(currentUpgradeIndex);
}

void UpgradesBase::LoadedEvent() {
    kind.raiseLoaded(currentUpgradeIndex);
}

void UpgradesBase::UpgradeEvent() {
    kind.raiseUpgraded();
}

// Waits for MoneyLoad rather than SavesLoad because canPay compares against the loaded balance.
// The price must follow the index, and both precede the events.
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
    if (AtCap()) return;
    if (tutorialActive) {
        FreeUpgrade();
        return;
    }
    if (!canPay) {
        WatchAd();
        return;
    }
    // Charges the current price before the index moves on; after that, currentPrice is the next
    // level's.
    moneySystem->ReduceMoney(currentPrice);
    currentUpgradeIndex = SaturatingAdd(currentUpgradeIndex, 1);
    currentPrice = upgradePrices.GetUpgradePrice(currentUpgradeIndex);
    UpgradeEvent();
}

// A save holds at most MaxUpgradeLevel of a kind; one more would be read back as fewer than were paid for.
bool UpgradesBase::AtCap() const {
    return currentUpgradeIndex >= SaveData::MaxUpgradeLevel;
}

void UpgradesBase::FreeUpgrade() {
    if (AtCap()) return;
    currentUpgradeIndex = SaturatingAdd(currentUpgradeIndex, 1);
    currentPrice = upgradePrices.GetUpgradePrice(currentUpgradeIndex);
    UpgradeEvent();
}

// Price 0 with canPay set shows the upgrade as affordable whatever the balance, except at the cap.
void UpgradesBase::SetFree() {
    currentPrice = 0;
    canPay = !AtCap();
    tutorialActive = true;
}

void UpgradesBase::SetPaid() {
    tutorialActive = false;
    currentPrice = upgradePrices.GetUpgradePrice(currentUpgradeIndex);
    canPay = MoneyCoversPrice();
}

void UpgradesBase::WatchAd() {
    if (RewardedAds::Instance) RewardedAds::Instance->ShowCorrectAd(kind.reward);
}

// Every upgrade kind receives this event, so each one ignores rewards meant for the others.
void UpgradesBase::RewardedUpgrade(RewardType rewardType) {
    if (rewardType == kind.reward) FreeUpgrade();
}

}  // namespace game
