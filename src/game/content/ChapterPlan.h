#pragma once

#include <vector>

namespace game {

// Which content a saved level shows. Chapter 0 is the first cycle's own; chapters 1 to N are the authored
// ones in order; after the last, the authored chapters repeat from chapter 1 in rounds, each round varied
// from its seed, each layout as hard as on its first round with the last authored chapter's item mass. A chapter that cannot be played hands its levels to
// the next one that can (wrapping past the last), and with none left to chapter 0's content: play never stops.
struct ChapterChoice {
    int chapter = 0;  // the saved level's chapter
    int source = 0;   // whose files are shown: 0 chapter 0's, k the authored chapter k
    int round = 0;    // 0 on the first pass through the authored chapters, then 1, 2, ...
    int tuningSource = 0;  // whose item mass: the source itself, or on a repeat the last playable chapter
};

class ChapterPlan {
public:
    // usable[k - 1] tells whether authored chapter k can be played.
    static ChapterChoice For(int level, const std::vector<bool>& usable);
};

}  // namespace game
