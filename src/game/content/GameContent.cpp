#include "game/content/GameContent.h"

namespace game {

const GameContent& GameContent::Get() {
    static const GameContent content = [] {
        GameContent loaded;
        if (auto catalog = ItemCatalog::LoadFile(ItemCatalog::DefaultPath())) loaded.items = std::move(*catalog);
        for (int index = 0; index < LayoutCount; ++index)
            loaded.layouts[static_cast<size_t>(index)] = LevelLayout::LoadFile(LevelLayout::DefaultPath(index), loaded.items);
        loaded.prices = UpgradePriceLists::LoadFile(UpgradePriceLists::DefaultPath());
        loaded.room = RoomLayout::LoadFile(RoomLayout::DefaultPath(), loaded.items);
        return loaded;
    }();
    return content;
}

}  // namespace game
