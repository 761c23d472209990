#pragma once

#include "engine/scene/Component.h"

namespace game {

// The coin balance of one hole level. Coins earned reach SaveData.Money only at the level's end (SaveAll);
// coins spent reach it at once (ReduceMoney), so a scene reset keeps purchases and loses that attempt's
// coins.
//   HoleBackendEvents.SavesLoad    LoadMoney: take SaveData.Money, then raise HoleBackendEvents.MoneyLoad
//   HoleBackendEvents.SaveAll      SaveMoney: SaveData.Money = the balance
//   HoleGameplayEvents.ItemCollect IncreaseMoney: one coin per point, in memory
class MoneySystem : public engine::Component {
public:
    int CurrentMoney() const { return currentMoney; }
    // Spends without checking the balance (callers compare CurrentMoney() >= price) and stores the new
    // balance in SaveData.Money at once; the file is written by the upgrade save that follows.
    void ReduceMoney(int amount);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void LoadMoney();
    void SaveMoney();
    void IncreaseMoney(int itemPoint);

    int currentMoney = 0;
};

}  // namespace game
