/*
 * Reacts to the loaded save by asking the level source for the level's items, instantiating them
 * and counting them by size. The source is a function of the saved level, so a plain list of
 * layouts is wrapped into one by ByAppliedLevel.
 */
#include "game/hole/LayoutSystem.h"

#include "engine/base/Log.h"
#include "game/core/HoleBackendEvents.h"
#include "game/core/MakeoverData.h"
#include "game/core/MyStaticMethods.h"
#include "game/core/SaveData.h"
#include "game/hole/Item.h"

namespace game {

LayoutSystem::LevelSource LayoutSystem::ByAppliedLevel(std::vector<engine::Template> layouts) {
    return [layouts = std::move(layouts)](int savedLevel) {
        const int index = MyStaticMethods::GetAppliedLevel(savedLevel);
        // An index outside the list gives an empty template, which InstantiateLayout reports as an
        // error.
        const bool known = index >= 0 && index < static_cast<int>(layouts.size());
        return LevelItems{known ? layouts[static_cast<size_t>(index)] : engine::Template(), std::nullopt};
    };
}

void LayoutSystem::OnEnable() { subscriptions.Add(HoleBackendEvents::OnSavesLoad, this, &LayoutSystem::LoadLayout); }

engine::GameObject* LayoutSystem::InstantiateLayout() {
    // Stored in the member before the layout is checked, so LevelSeconds has its value even when
    // no layout can be placed.
    level = source ? source(SaveData::Level()) : LevelItems{};
    if (!level.layout) {
        engine::Log::Error("no layout for applied level {}: the level starts without items",
                           MyStaticMethods::GetAppliedLevel(SaveData::Level()));
        return nullptr;
    }
    return &GetWorld().Instantiate(level.layout);
}

void LayoutSystem::LoadLayout() {
    int counts[4] = {0, 0, 0, 0};
    if (engine::GameObject* layout = InstantiateLayout()) {
        for (const Item* item : layout->GetComponentsInChildren<Item>()) {
            const int size = static_cast<int>(item->ItemBase().Size());
            // Sizes 0 to 2 have their own slot; any other value goes to the last one, which also
            // keeps the index inside the array.
            ++counts[size >= 0 && size <= 2 ? size : 3];
        }
    }
    // The counts are set before the event, and both calls also run without a layout, with four
    // zeros.
    MakeoverData::SetMaxAmounts(counts[0], counts[1], counts[2], counts[3]);
    HoleBackendEvents::LayoutLoadEvent();
}

}  // namespace game
