#pragma once

namespace game {

// The result of the last hole level, handed to the makeover scene that follows: items collected and items in
// the layout per size class, and the level they belong to. Process memory only, never saved; all 0 at process
// start. Order in one hole level: SavesLoad makes the layout call SetMaxAmounts, then SaveLoadSystem calls
// Initialize, then each collected item adds to its count. Main thread only.
class MakeoverData {
public:
    static int SmallCount() { return smallCount; }
    static int MediumCount() { return mediumCount; }
    static int LargeCount() { return largeCount; }
    static int HugeCount() { return hugeCount; }
    static int SmallMax() { return smallMax; }
    static int MediumMax() { return mediumMax; }
    static int LargeMax() { return largeMax; }
    static int HugeMax() { return hugeMax; }
    // SaveData.Level at the start of the last hole level; a won level's advance does not change it.
    static int LevelNumber() { return levelNumber; }
    static int AppliedLevelNumber();

    // Clears the four counts and records the current SaveData.Level; the maxima stay.
    static void Initialize();
    static void SetMaxAmounts(int small, int medium, int large, int huge);
    static void AddSmall() { ++smallCount; }
    static void AddMedium() { ++mediumCount; }
    static void AddLarge() { ++largeCount; }
    static void AddHuge() { ++hugeCount; }

private:
    static inline int smallCount = 0;
    static inline int mediumCount = 0;
    static inline int largeCount = 0;
    static inline int hugeCount = 0;
    static inline int smallMax = 0;
    static inline int mediumMax = 0;
    static inline int largeMax = 0;
    static inline int hugeMax = 0;
    static inline int levelNumber = 0;
};

}  // namespace game
