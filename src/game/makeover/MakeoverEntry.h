#pragma once

namespace game {

// The makeover scene normally follows a hole level, whose tallies (MakeoverData) say what to build. Entered
// with no hole level behind it (the first scene of a run, every tally and maximum 0), it takes the saved
// level from the save file instead, so the room shows what the player has built so far, with nothing to add.
class MakeoverEntry {
public:
    static bool HoleLevelPlayed();
    // Loads the save file and records its level for the makeover, unless a hole level was played.
    static void TakeSavedLevelWhenEnteredDirectly();
};

}  // namespace game
