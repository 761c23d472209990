#pragma once

#include <filesystem>

#include "game/services/AnalyticsBackend.h"

namespace game {

// The analytics backend of this machine: events become JSON lines in "analytics.jsonl" in the given directory,
// one object per line, e.g. {"event":"level_up","params":{"success":1,"level":0}}, parameters in the order
// given. Each line is written whole or not at all (Storage::AppendLine), so a killed process never leaves a
// line that hides the next. Its dependency check is that the directory can be written.
class LocalAnalytics : public AnalyticsBackend {
public:
    static constexpr const char* FileName = "analytics.jsonl";

    explicit LocalAnalytics(std::filesystem::path directory) : directory(std::move(directory)) {}

    DependencyStatus CheckDependencies() override;
    void InitializeApp() override {}
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

    std::filesystem::path FilePath() const { return directory / FileName; }

private:
    std::filesystem::path directory;
};

}  // namespace game
