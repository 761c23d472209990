#pragma once

#include <string>

namespace game {

// The ad unit settings of one ad component: the ad network's published test unit while test ads are on,
// else the production unit (a setting).
struct AdUnit {
    bool enableTestAds = true;
    std::string testAdId;
    std::string finalAdId;

    // The unit to load from; choosing the test unit logs testWarning, so a build that ships with test ads is
    // noticed.
    std::string Choose(const char* testWarning) const;
};

}  // namespace game
