#include "game/core/MyStaticMethods.h"

#include <charconv>

#include "game/core/MyDataValues.h"

namespace game {

int MyStaticMethods::GetAppliedLevel(int level) {
    if (level <= MyDataValues::MaxLevel) return level;
    return (level - 1) % MyDataValues::MaxLevel + 1;
}

std::string MyStaticMethods::NumberText(const char* prefix, float number, const char* suffix) {
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, number);
    // Built in place: GCC 12 at -O3 falsely reports overlapping copies (-Wrestrict) for "literal" + string.
    std::string text(prefix);
    text.append(digits, result.ptr).append(suffix);
    return text;
}

}  // namespace game
