/*
 * Holds the balance in memory between loading and saving, and changes it as items are collected or
 * money is spent.
 */
#include "game/hole/MoneySystem.h"

#include "game/core/HoleBackendEvents.h"
#include "game/core/HoleGameplayEvents.h"
#include "game/core/SaturatingMath.h"
#include "game/core/SaveData.h"

namespace game {

void MoneySystem::OnCreate() {
    currentMoney = 0;
}

void MoneySystem::OnEnable() {
    subscriptions.Add(HoleBackendEvents::OnSavesLoad, this, &MoneySystem::LoadMoney);
    subscriptions.Add(HoleBackendEvents::OnSaveAll, this, &MoneySystem::SaveMoney);
    subscriptions.Add(HoleGameplayEvents::OnItemCollect, this, &MoneySystem::IncreaseMoney);
}

void MoneySystem::LoadMoney() {
    // The balance is taken before the event is raised, so a listener that reads CurrentMoney gets
    // the loaded amount.
    currentMoney = SaveData::Money();
    HoleBackendEvents::MoneyLoadEvent();
}

void MoneySystem::SaveMoney() {
    SaveData::SetMoney(currentMoney);
}

void MoneySystem::IncreaseMoney(int itemPoint) {
    // Goes through SaturatingAdd because overflow in a plain signed addition is undefined
    // behaviour.
    currentMoney = SaturatingAdd(currentMoney, itemPoint);
}

void MoneySystem::ReduceMoney(int amount) {
    currentMoney = SaturatingSubtract(currentMoney, amount);
    SaveData::SetMoney(currentMoney);
}

}  // namespace game
