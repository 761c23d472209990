#include "game/core/MyStaticMethods.h"

#include "game/core/MyDataValues.h"

namespace game {

int MyStaticMethods::GetAppliedLevel(int level) {
    if (level <= MyDataValues::MaxLevel) return level;
    return (level - 1) % MyDataValues::MaxLevel + 1;
}

}  // namespace game
