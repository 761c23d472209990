/*
 * Guards an analytics backend behind one readiness flag that crosses threads. OnStart hands
 * CheckDependencies to a worker, which initialises the backend and then sets the flag; the event
 * methods test it before they touch the backend. Backend and runner therefore have to outlive that
 * worker task.
 */
#include "game/services/FirebaseManager.h"

#include "engine/base/Log.h"

namespace game {

// Resetting in the body matters for isReady too: it is declared after tasks, so it would otherwise
// be destroyed first, while the worker may still store to it.
FirebaseManager::~FirebaseManager() {
    // The worker uses the backend: it must finish before the backend goes.
    tasks.reset();
}

void FirebaseManager::OnCreate() {
    if (!Instance) {
        Instance = this;
        LevelAnalytics::Active = this;
    }
}

void FirebaseManager::OnDestroy() {
    // A second manager never took over the pointers, so its destruction must not clear those of
    // the first.
    if (Instance == this) {
        Instance = nullptr;
        LevelAnalytics::Active = nullptr;
    }
}

void FirebaseManager::OnStart() {
    if (!backend) return;
    if (!tasks) tasks = engine::BackgroundTasks::Create();
    tasks->Run([this] { CheckDependencies(); });
}

// Runs on the worker thread: it touches only the backend, the log and the flag.
void FirebaseManager::CheckDependencies() {
    const DependencyStatus status = backend->CheckDependencies();
    if (status != DependencyStatus::Available) {
        MLogs(std::string("Could not resolve all Firebase dependencies: ") + DependencyStatusName(status));
        return;
    }
    backend->InitializeApp();
    MLogs("Firebase is ready");
    // Stored last, with release order: a thread that reads true through IsReady's acquire load
    // also sees what InitializeApp did.
    isReady.store(true, std::memory_order_release);
}

void FirebaseManager::MLogs(const std::string& log) {
    engine::Log::Info("{}{}", LogPrefix, log);
}

void FirebaseManager::LogEvent(const std::string& eventName) {
    // Logged before the readiness test, so a dropped event leaves its line too.
    MLogs("Firebase Event: " + eventName);
    if (!IsReady()) {
        MLogs("Firebase is not ready");
        return;
    }
    backend->LogEvent(eventName, {});
}

void FirebaseManager::LogEvent(const std::string& eventName, const std::string& paramName, int paramValue) {
    MLogs("Firebase Event: " + eventName + " " + paramName + " " + std::to_string(paramValue));
    if (!IsReady()) {
        MLogs("Firebase is not ready");
        return;
    }
    backend->LogEvent(eventName, {{paramName, paramValue}});
}

// Returns whether the event was sent, so callers log only after a send.
bool FirebaseManager::LevelEvent(const char* eventName, std::initializer_list<AnalyticsParameter> parameters) {
    if (!IsReady()) {
        engine::Log::Info("Firebase Not Initialized");
        return false;
    }
    backend->LogEvent(eventName, parameters);
    return true;
}

void FirebaseManager::LogLevelStartedEvent(int level) {
    if (LevelEvent(AnalyticsBackend::LevelStartEventName, {{AnalyticsBackend::LevelParameterName, level}}))
        MLogs("Firebase Event: level_start " + std::to_string(level));
}

void FirebaseManager::LogLevelCompleteEvent(int level) {
    // Winning level 4 sends success 1 and level 4; a failure sends success 0 under another event
    // name.
    if (LevelEvent(AnalyticsBackend::LevelUpEventName,
                   {{"success", 1}, {AnalyticsBackend::LevelParameterName, level}}))
        MLogs("Firebase Event: level_complete " + std::to_string(level));
}

void FirebaseManager::LogLevelFailedEvent(int level) {
    if (LevelEvent(AnalyticsBackend::LevelEndEventName,
                   {{"success", 0}, {AnalyticsBackend::LevelParameterName, level}}))
        MLogs("Firebase Event: level_failed " + std::to_string(level));
}

}  // namespace game
