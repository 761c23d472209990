#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/platform/BackgroundTasks.h"
#include "engine/scene/Component.h"
#include "game/core/LevelAnalytics.h"
#include "game/services/AnalyticsBackend.h"

namespace game {

// The game's one gateway to analytics. On start it has the backend check its dependencies on a worker thread
// (through engine::BackgroundTasks); only once that check has succeeded does it send events. Whatever arrives
// before is dropped, never queued. Every event is also logged at info level, most lines with the analytics
// prefix "$$ ".
//
// Log lines: "$$ Firebase is ready" or "$$ Could not resolve all Firebase dependencies: <status>" (from the
// worker thread); "$$ Firebase Event: <name>[ <param> <value>]" then, when not ready, "$$ Firebase is not
// ready"; for the level events "$$ Firebase Event: level_start|level_complete|level_failed <level>" after
// sending, or "Firebase Not Initialized" (no prefix) when not ready.
//
// Lives on the persistent object. Instance is set on create when still empty; callers skip analytics when it
// is null. The first one is also the save system's LevelAnalytics. Without a backend nothing is ever ready.
class FirebaseManager : public engine::Component, public LevelAnalytics {
public:
    static constexpr const char* LogPrefix = "$$ ";

    static inline FirebaseManager* Instance = nullptr;

    // Set by the builder before the object is created; a runner is made on start when none is given.
    std::unique_ptr<AnalyticsBackend> backend;
    std::unique_ptr<engine::BackgroundTasks> tasks;

    ~FirebaseManager() override;

    bool IsReady() const { return isReady.load(std::memory_order_acquire); }

    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName, const std::string& paramName, int paramValue);
    void LogLevelStartedEvent(int level) override;
    void LogLevelCompleteEvent(int level) override;
    void LogLevelFailedEvent(int level) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static void MLogs(const std::string& log);
    void CheckDependencies();
    bool LevelEvent(const char* eventName, std::initializer_list<AnalyticsParameter> parameters);

    std::atomic<bool> isReady{false};
};

}  // namespace game
