#include "game/services/AdUnit.h"

#include "engine/base/Log.h"

namespace game {

std::string ChooseAdUnit(bool enableTestAds, const std::string& testAdId, const std::string& finalAdId,
                         const char* testWarning) {
    if (!enableTestAds) return finalAdId;
    engine::Log::Warning("{}", testWarning);
    return testAdId;
}

}  // namespace game
