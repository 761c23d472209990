#pragma once

#include <optional>
#include <string>

namespace game {

// The analytics event for an ad counter that has just reached count: "<prefix>_1", "<prefix>_5" and
// "<prefix>_25" for the 1st, 5th and 25th, nothing for any other count.
std::optional<std::string> AdMilestoneEvent(const std::string& prefix, int count);

// One more ad of a kind: the counter after count is stored under key in the settings store and written at
// once (it runs over the whole installation), and its milestone, if any, goes to analytics when there is an
// analytics instance. Returns the new count.
int CountAdWatched(const char* key, const std::string& prefix, int count);

}  // namespace game
