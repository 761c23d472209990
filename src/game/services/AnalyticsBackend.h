#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

enum class DependencyStatus { Available, UnavailablePermission, UnavailableOther };

inline const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

struct AnalyticsParameter {
    std::string name;
    std::int64_t value;
};

// The analytics SDK as FirebaseManager uses it. A real SDK plugs in as one class implementing this interface,
// handed to FirebaseManager; the game's code does not change.
//
// Threads: CheckDependencies and then, when it returned Available, InitializeApp run once on a worker thread
// and must not touch the game. LogEvent runs on the main thread, and only after InitializeApp has returned.
class AnalyticsBackend {
public:
    // The SDK's predefined event and parameter names.
    static constexpr const char* LevelStartEventName = "level_start";
    static constexpr const char* LevelUpEventName = "level_up";
    static constexpr const char* LevelEndEventName = "level_end";
    static constexpr const char* LevelParameterName = "level";

    virtual ~AnalyticsBackend() = default;

    virtual DependencyStatus CheckDependencies() = 0;
    // Fetches the default app instance, which initialises the SDK.
    virtual void InitializeApp() = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace game
