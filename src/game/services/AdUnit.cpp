/*
 * Picks the unit id to load from, warning only on the test branch.
 */
#include "game/services/AdUnit.h"

#include "engine/base/Log.h"

namespace game {

std::string AdUnit::Choose(const char* testWarning) const {
    if (!enableTestAds) return finalAdId;
    engine::Log::Warning("{}", testWarning);
    return testAdId;
}

}  // namespace game
