#pragma once

#include <utility>

#include "engine/scene/Component.h"
#include "game/content/UpgradePrices.h"
#include "game/core/MyEnums.h"

namespace game {

class MoneySystem;

// What tells one upgrade kind from the others: the SaveData count it keeps, the events it raises and the
// reward it takes. Each kind's class hands its own to UpgradesBase.
struct UpgradeKind {
    int (*savedCount)();             // the kind's SaveData count
    void (*saveCount)(int count);    // sets that count
    void (*raiseLoaded)(int count);  // HoleBackendEvents.<Kind>Load
    void (*raiseUpgraded)();         // HoleUIEvents.<Kind>Upgrade
    RewardType reward;
};

// One kind of upgrade bought before the hole first moves: keeps the purchase count and the next price, takes
// the money, and announces the upgrade; the timer, growth and movement apply it and SaveLoadSystem counts and
// saves it. The upgrade buttons read the public values and bind their click to UpgradePress.
//
// On create it finds the scene's MoneySystem; without one it logs "no moneySystem instance found, disabling
// upgrade system" and deactivates its own object. Listens to (subscribed on enable):
//   HoleBackendEvents.MoneyLoad          LoadUpgrade: saved count, price, affordability, then the kind's load
//                                        event and HoleBackendEvents.UpgradesLoad
//   HoleBackendEvents.SaveAll            SaveIndex: the count into SaveData
//   HoleUIEvents Timer/Size/SpeedUpgrade CheckIfCanPay: every kind re-checks after an upgrade of any kind
//   HoleBackendEvents.SecondTutorial     SetFree: presses cost nothing until
//   HoleBackendEvents.SecondTutorialEnd  SetPaid: back to the price list
//   PublishEvents.UpgradeReward          RewardedUpgrade: a free upgrade when the reward is this kind's
// Affordability is recomputed only in LoadUpgrade, CheckIfCanPay and SetPaid: coins earned later in the level
// do not change it. A kind at the cap is never affordable, so the shop nudge does not wait on it.
class UpgradesBase : public engine::Component {
public:
    // Upgrades of this kind taken so far; the button shows it plus one as the level.
    int CurrentUpgradeIndex() const { return currentUpgradeIndex; }
    // Price of the next upgrade; 0 while the tutorial makes upgrades free.
    int CurrentPrice() const { return currentPrice; }
    // The next upgrade can be taken now without an advertisement; never once the kind is at the cap.
    bool CanPay() const { return canPay; }
    // SaveData::MaxUpgradeLevel of this kind are taken: nothing more to buy, win or watch an ad for.
    bool AtCap() const;
    bool TutorialActive() const { return tutorialActive; }
    const UpgradePrices& Prices() const { return upgradePrices; }

    // Free during the tutorial; else bought when affordable (the cached canPay is trusted); else a rewarded ad
    // is asked for (WatchAd), whose reward later upgrades this kind for free. Without an ad ready it does
    // nothing. Once SaveData::MaxUpgradeLevel of this kind are taken, presses and rewards do nothing.
    void UpgradePress();

protected:
    // Only a kind's class makes one: an upgrade is always of some kind.
    UpgradesBase(UpgradePrices upgradePrices, UpgradeKind kind)
        : upgradePrices(std::move(upgradePrices)), kind(kind) {}

    void OnCreate() override;
    void OnEnable() override;

    void FreeUpgrade();

private:
    // The kind's own part, read from its UpgradeKind.
    void LoadIndex();
    void SaveIndex();
    void LoadedEvent();
    void UpgradeEvent();

    void LoadUpgrade();
    void CheckIfCanPay();
    void SetFree();
    void SetPaid();
    void WatchAd();
    void RewardedUpgrade(RewardType rewardType);
    bool MoneyCoversPrice() const;

    int currentUpgradeIndex = 0;
    int currentPrice = 0;
    bool canPay = false;
    bool tutorialActive = false;
    UpgradePrices upgradePrices;
    UpgradeKind kind;
    MoneySystem* moneySystem = nullptr;
};

}  // namespace game
