#include "game/hole/LayoutSystem.h"

#include "engine/base/Log.h"
#include "game/core/HoleBackendEvents.h"
#include "game/core/MakeoverData.h"
#include "game/core/MyStaticMethods.h"
#include "game/core/SaveData.h"
#include "game/hole/Item.h"

namespace game {

void LayoutSystem::OnEnable() { subscriptions.Add(HoleBackendEvents::OnSavesLoad, this, &LayoutSystem::LoadLayout); }

engine::GameObject* LayoutSystem::InstantiateLayout(int index) {
    if (index < 0 || index >= static_cast<int>(layouts.size()) || !layouts[static_cast<size_t>(index)])
        return nullptr;
    return &GetWorld().Instantiate(layouts[static_cast<size_t>(index)]);
}

void LayoutSystem::LoadLayout() {
    const int index = MyStaticMethods::GetAppliedLevel(SaveData::Level());
    int counts[4] = {0, 0, 0, 0};
    int items = 0;
    if (engine::GameObject* layout = InstantiateLayout(index)) {
        for (const Item* item : layout->GetComponentsInChildren<Item>()) {
            const int size = static_cast<int>(item->ItemBase().Size());
            ++counts[size >= 0 && size <= 2 ? size : 3];
            ++items;
        }
    }
    if (items == 0)
        engine::Log::Error(
            "no usable items for applied level {}: the level is won at once, with nothing to collect", index);
    MakeoverData::SetMaxAmounts(counts[0], counts[1], counts[2], counts[3]);
    HoleBackendEvents::LayoutLoadEvent();
}

}  // namespace game
