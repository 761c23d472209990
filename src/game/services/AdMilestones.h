#pragma once

#include <optional>
#include <string>

namespace game {

// The analytics event for an ad counter that has just reached count: "<prefix>_1", "<prefix>_5" and
// "<prefix>_25" for the 1st, 5th and 25th, nothing for any other count.
inline std::optional<std::string> AdMilestoneEvent(const std::string& prefix, int count) {
    if (count != 1 && count != 5 && count != 25) return std::nullopt;
    return prefix + "_" + std::to_string(count);
}

}  // namespace game
