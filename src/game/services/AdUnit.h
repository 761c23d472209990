#pragma once

#include <string>

namespace game {

// The ad unit an ad component loads from: the ad network's published test unit while test ads are on (and
// then a warning in the log, so a build that ships with test ads is noticed), else the production unit.
std::string ChooseAdUnit(bool enableTestAds, const std::string& testAdId, const std::string& finalAdId,
                         const char* testWarning);

}  // namespace game
