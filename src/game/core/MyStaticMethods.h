#pragma once

#include <string>

namespace game {

class MyStaticMethods {
public:
    // Folds the ever-growing saved level number into the authored cycle: 0 (the first-launch level) and any
    // number up to MyDataValues::MaxLevel come back unchanged, later ones replay 1 to MaxLevel, never 0.
    static int GetAppliedLevel(int level);
    // The chapter a saved level belongs to: 0 for the first launch and the first cycle (up to MaxLevel), then
    // one chapter per cycle. Safe for every int: the division never overflows.
    static int GetChapter(int level);
    // prefix, the number in plain decimal without trailing zeros (5 as "5", 2.5 as "2.5"), then suffix.
    static std::string NumberText(const char* prefix, float number, const char* suffix);
};

}  // namespace game
