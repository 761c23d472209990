#pragma once

#include <filesystem>

namespace game {

// The record written to the save file. Its fields, in this order and under these names, are the members of
// the file's one JSON object.
struct SaveItems {
    int savedMoney = 0;
    int savedLevel = 0;
    int savedTimerUpgrade = 0;
    int savedSizeUpgrade = 0;
    int savedSpeedUpgrade = 0;
    int savedTimesFail = 0;
    int savedTimesSeenFailTutorial = 0;
    float savedHighscorePercentage = 0.0f;
};

// The player's persisted progress: eight values in static storage for the whole process, 0 until the first
// Load, and their file "savefile.json" in the data directory, e.g.
//   {"savedMoney":37,"savedLevel":1,...,"savedHighscorePercentage":0.0}
// one line, members in SaveItems order, the float written with the shortest digits that read back as the same
// 32-bit value. Main thread only.
//
// Files whose content cannot be used (not JSON, not an object, a member of the wrong type or outside the
// 32-bit range) are reported as an error naming the file and the reason, moved aside to
// "savefile.json.corrupt" (numbered when older ones are there) and the game starts from zeroed progress. A
// file that cannot be read at all (an I/O error) stays where it is: the game starts from zeroed progress and
// saves nothing for the rest of the process, so good progress on disk is never replaced by worse; the
// progress of that run lives in memory, and later loads keep it rather than read the file again. A missing
// member reads as 0 with a warning, extra members are ignored, and a null savedHighscorePercentage (how a
// non-finite float would have been written) reads as 0 with a warning. A value outside its domain (a count
// below 0, an upgrade count above MaxUpgradeLevel, a fraction outside 0 to 1) reads as the nearest value
// inside it, with a warning naming the member and both values; the file keeps what it holds until the next
// save.
class SaveData {
public:
    // The most upgrades of one kind a save can hold. Far beyond what play can buy (the hundredth purchase of
    // one kind alone costs about 8000 coins); a hand-edited count above it would give a hole too big or too
    // fast to play with, and at the top of the int range one whose float geometry no longer works.
    static constexpr int MaxUpgradeLevel = 100;

    static std::filesystem::path FilePath();

    static int Money() { return values.savedMoney; }
    static void SetMoney(int value) { values.savedMoney = value; }
    static int Level() { return values.savedLevel; }
    static void SetLevel(int value) { values.savedLevel = value; }
    static int TimerUpgrade() { return values.savedTimerUpgrade; }
    static void SetTimerUpgrade(int value) { values.savedTimerUpgrade = value; }
    static int SizeUpgrade() { return values.savedSizeUpgrade; }
    static void SetSizeUpgrade(int value) { values.savedSizeUpgrade = value; }
    static int SpeedUpgrade() { return values.savedSpeedUpgrade; }
    static void SetSpeedUpgrade(int value) { values.savedSpeedUpgrade = value; }
    static int TimesFail() { return values.savedTimesFail; }
    static void SetTimesFail(int value) { values.savedTimesFail = value; }
    static int TimesSeenFailTutorial() { return values.savedTimesSeenFailTutorial; }
    static void SetTimesSeenFailTutorial(int value) { values.savedTimesSeenFailTutorial = value; }
    // Best fraction (0 to 1) of a level's points reached in a failed attempt at the current level.
    static float HighscorePercentage() { return values.savedHighscorePercentage; }
    static void SetHighscorePercentage(float value) { values.savedHighscorePercentage = value; }

    // Writes the eight values through a temporary file and a rename, creating or replacing the file. False
    // when the write failed (the error is logged, the previous file stays intact and the values stay in
    // memory) or when this process could not read the file. A non-finite HighscorePercentage is written as 0
    // with a warning.
    static bool Save();
    // Replaces the eight values from the file; no file (first launch) or an unusable one gives all zeros. A
    // temporary file left by a save that a crash interrupted is removed first. After a failed read of the
    // same file earlier in the process it changes nothing: the values in memory are the run's progress.
    static void Load();
    // Replaces the eight values without touching the file (the debug start-with-custom-values setting). Taken
    // as given, unlike a file's: a developer may want to see how the game copes with a value out of range.
    static void LoadCustom(int loadMoney, int loadLevel, int loadTimerUpgrade, int loadSizeUpgrade,
                           int loadSpeedUpgrade, float loadHighscorePercentage, int loadTimesSeenFailTutorial,
                           int loadTimesFail);

private:
    static inline SaveItems values;
};

}  // namespace game
