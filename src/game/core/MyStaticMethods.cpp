#include "game/core/MyStaticMethods.h"

#include <fmt/format.h>

#include "game/core/MyDataValues.h"

namespace game {

int MyStaticMethods::GetAppliedLevel(int level) {
    if (level <= MyDataValues::MaxLevel) return level;
    return (level - 1) % MyDataValues::MaxLevel + 1;
}

int MyStaticMethods::GetChapter(int level) {
    if (level <= MyDataValues::MaxLevel) return 0;
    return (level - 1) / MyDataValues::MaxLevel;
}

std::string MyStaticMethods::NumberText(const char* prefix, float number, const char* suffix) {
    // fmt writes the shortest text that reads back as the same float (as std::to_chars would, which the
    // browser build's standard library lacks for floating point), and builds the whole string at once, which
    // also keeps GCC 12's false -Wrestrict alarm on "literal" + string away.
    return fmt::format("{}{}{}", prefix, number, suffix);
}

}  // namespace game
