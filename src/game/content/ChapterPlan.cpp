/*
 * Works out, from a level number and the usable flags alone, which authored chapter's files are
 * shown and whose difficulty applies. It reads no files and keeps no state.
 */
#include "game/content/ChapterPlan.h"

#include "game/core/MyStaticMethods.h"

namespace game {

ChapterChoice ChapterPlan::For(int level, const std::vector<bool>& usable) {
    ChapterChoice choice;
    choice.chapter = MyStaticMethods::GetChapter(level);
    const int authored = static_cast<int>(usable.size());
    if (choice.chapter == 0 || authored == 0) return choice;
    // With 3 authored chapters, chapter 5 gives round 4 / 3 = 1 and nominal 4 % 3 + 1 = 2; if 2 is
    // unusable, the search tries 3, then 1.
    choice.round = (choice.chapter - 1) / authored;
    const int nominal = (choice.chapter - 1) % authored + 1;
    for (int step = 0; step < authored && choice.source == 0; ++step) {
        const int candidate = (nominal - 1 + step) % authored + 1;
        if (usable[static_cast<size_t>(candidate - 1)]) choice.source = candidate;
    }
    choice.tuningSource = choice.source;
    if (choice.round > 0)
        for (int candidate = authored; candidate >= 1; --candidate)
            if (usable[static_cast<size_t>(candidate - 1)]) {
                choice.tuningSource = candidate;
                break;
            }
    return choice;
}

}  // namespace game
