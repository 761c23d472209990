#include "game/core/MyStaticMethods.h"

#include <fmt/format.h>

#include "game/core/MyDataValues.h"

namespace game {

int MyStaticMethods::GetAppliedLevel(int level) {
    if (level <= MyDataValues::MaxLevel) return level;
    return (level - 1) % MyDataValues::MaxLevel + 1;
}

std::string MyStaticMethods::NumberText(const char* prefix, float number, const char* suffix) {
    // fmt's shortest round-trip form, as std::to_chars gives, which the browser build's library lacks for floats.
    return fmt::format("{}{}{}", prefix, number, suffix);
}

}  // namespace game
