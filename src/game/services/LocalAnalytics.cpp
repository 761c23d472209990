/*
 * Writes each analytics event as one JSON line to a file, once its directory has proved writable.
 */
#include "game/services/LocalAnalytics.h"

#include <nlohmann/json.hpp>

#include "engine/base/Storage.h"

namespace game {

DependencyStatus LocalAnalytics::CheckDependencies() {
    return engine::Storage::CanWriteIn(directory) ? DependencyStatus::Available
                                                  : DependencyStatus::UnavailablePermission;
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    // The ordered type keeps keys as inserted; the plain json type would sort them by name.
    nlohmann::ordered_json line;
    line["event"] = name;
    // Set explicitly, so an event without parameters writes {} and not a missing key.
    line["params"] = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& parameter : parameters) line["params"][parameter.name] = parameter.value;
    engine::Storage::AppendLine(FilePath(), line.dump());
}

}  // namespace game
