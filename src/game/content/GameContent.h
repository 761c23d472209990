#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/content/Chapter.h"
#include "game/content/ChapterPlan.h"
#include "game/content/ItemCatalog.h"
#include "game/content/LevelLayout.h"
#include "game/content/RoomLayout.h"
#include "game/content/UpgradePrices.h"

namespace game {

// Everything the game reads from the assets folder in use (engine::AssetsFolder), loaded once per process on
// first use and kept for its lifetime (scenes reload many times; the files do not change). Parts that failed to load are empty and were
// reported with their file and reason when loading.
struct GameContent {
    static constexpr int LayoutCount = 5;  // applied levels 0 to 4

    ItemCatalog items;
    std::array<std::optional<LevelLayout>, LayoutCount> layouts;  // chapter 0's
    std::optional<UpgradePriceLists> prices;
    std::optional<RoomLayout> room;  // chapter 0's makeover room
    std::vector<Chapter> chapters;   // the authored chapters after chapter 0: chapters[k - 1] is chapter k

    static const GameContent& Get();
    // Reads every file of the folder in use anew.
    static GameContent Load();

    // What a saved level shows (see ChapterPlan).
    ChapterChoice ChapterOf(int level) const;
    // The layout of the saved level: its chapter's for its applied level, varied on a repeat (see ChapterPlan).
    // None when the file could not be loaded.
    std::optional<LevelLayout> LayoutFor(int level) const;
    // The file LayoutFor reads, as its chapter authored it (before a repeat's variation): for the content
    // viewer, which shows it and watches it for changes.
    std::filesystem::path LayoutFileFor(int level) const;
    // The makeover room the saved level builds; none when it could not be loaded.
    const RoomLayout* RoomFor(int level) const;
    // The name of the room the saved level's chapter builds; empty for chapter 0's.
    std::string ChapterNameFor(int level) const;
};

}  // namespace game
