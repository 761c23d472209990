#pragma once

#include <array>
#include <optional>

#include "game/content/ItemCatalog.h"
#include "game/content/LevelLayout.h"
#include "game/content/RoomLayout.h"
#include "game/content/UpgradePrices.h"

namespace game {

// Everything the game reads from assets/, loaded once per process on first use and kept for its lifetime
// (scenes reload many times; the files do not change). Parts that failed to load are empty and were
// reported with their file and reason when loading.
struct GameContent {
    static constexpr int LayoutCount = 5;  // applied levels 0 to 4

    ItemCatalog items;
    std::array<std::optional<LevelLayout>, LayoutCount> layouts;
    std::optional<UpgradePriceLists> prices;
    std::optional<RoomLayout> room;  // the makeover room

    static const GameContent& Get();
};

}  // namespace game
