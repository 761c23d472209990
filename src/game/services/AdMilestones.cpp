/*
 * Advances a stored ad counter by one and reports the few milestone counts to analytics.
 */
#include "game/services/AdMilestones.h"

#include "engine/platform/SettingsStore.h"
#include "game/services/FirebaseManager.h"

namespace game {

std::optional<std::string> AdMilestoneEvent(const std::string& prefix, int count) {
    if (count != 1 && count != 5 && count != 25) return std::nullopt;
    return prefix + "_" + std::to_string(count);
}

int CountAdWatched(const char* key, const std::string& prefix, int count) {
    const int counted = count + 1;
    engine::SettingsStore::SetInt(key, counted);
    engine::SettingsStore::Save();
    const auto milestone = AdMilestoneEvent(prefix, counted);
    // The count is already saved by now, so a milestone reached without an analytics instance is
    // not sent later.
    if (milestone && FirebaseManager::Instance) FirebaseManager::Instance->LogEvent(*milestone);
    return counted;
}

}  // namespace game
