#pragma once

#include <array>
#include <cstddef>

#include "game/core/MyEnums.h"

namespace game {

// The result of the last hole level, handed to the makeover scene that follows: items collected and items in
// the layout per size class, and the level they belong to. Process memory only, never saved; all 0 at process
// start. Order in one hole level: SavesLoad makes the layout call SetMaxAmounts, then SaveLoadSystem calls
// Initialize, then each collected item adds to its count. Main thread only.
class MakeoverData {
public:
    // The four size classes, smallest first: what the per-size makeover parts loop over.
    static constexpr std::array<ItemSize, 4> Sizes{ItemSize::Small, ItemSize::Medium, ItemSize::Large,
                                                   ItemSize::Huge};

    // Items of the size collected in the last hole level, and in its layout.
    static int Count(ItemSize size) { return counts[Slot(size)]; }
    static int Max(ItemSize size) { return maxima[Slot(size)]; }
    // Every item of the size in the layout was collected, and the layout had some.
    static bool AllCollected(ItemSize size) { return Count(size) == Max(size) && Max(size) != 0; }
    static int SmallCount() { return Count(ItemSize::Small); }
    static int MediumCount() { return Count(ItemSize::Medium); }
    static int LargeCount() { return Count(ItemSize::Large); }
    static int HugeCount() { return Count(ItemSize::Huge); }
    static int SmallMax() { return Max(ItemSize::Small); }
    static int MediumMax() { return Max(ItemSize::Medium); }
    static int LargeMax() { return Max(ItemSize::Large); }
    static int HugeMax() { return Max(ItemSize::Huge); }
    // SaveData.Level at the start of the last hole level; a won level's advance does not change it.
    static int LevelNumber() { return levelNumber; }
    static int AppliedLevelNumber();

    // Clears the four counts and records the current SaveData.Level; the maxima stay.
    static void Initialize();
    static void SetMaxAmounts(int small, int medium, int large, int huge);
    static void Add(ItemSize size) { ++counts[Slot(size)]; }
    static void AddSmall() { Add(ItemSize::Small); }
    static void AddMedium() { Add(ItemSize::Medium); }
    static void AddLarge() { Add(ItemSize::Large); }
    static void AddHuge() { Add(ItemSize::Huge); }

private:
    // A value beyond the four (which no item has) is counted with the largest, as Huge.
    static std::size_t Slot(ItemSize size) {
        const auto slot = static_cast<std::size_t>(size);
        return slot < Sizes.size() ? slot : Sizes.size() - 1;
    }

    static inline std::array<int, 4> counts{};  // per size, in the order of Sizes
    static inline std::array<int, 4> maxima{};
    static inline int levelNumber = 0;
};

}  // namespace game
