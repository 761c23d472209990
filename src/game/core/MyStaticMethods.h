#pragma once

namespace game {

class MyStaticMethods {
public:
    // The level's place in the authored cycle: 0 (the first-launch level) and 1 to MaxLevel stay as they are,
    // and every later level replays the cycle from 1 (5 -> 1, 8 -> 4, 9 -> 1). Negative levels are returned
    // as they are.
    static int GetAppliedLevel(int level);
};

}  // namespace game
