#pragma once

namespace game {

class MyStaticMethods {
public:
    // Folds the ever-growing saved level number into the authored cycle: 0 (the first-launch level) and any
    // number up to MyDataValues::MaxLevel come back unchanged, later ones replay 1 to MaxLevel, never 0.
    static int GetAppliedLevel(int level);
};

}  // namespace game
