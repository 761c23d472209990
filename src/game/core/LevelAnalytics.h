#pragma once

namespace game {

// What the save system tells analytics about a level, seen from below the services: the save system lives in
// core and must not reach up into services, so the analytics gateway implements this and registers itself.
// Active is the registered gateway, or null when there is none (the calls are then skipped).
class LevelAnalytics {
public:
    static inline LevelAnalytics* Active = nullptr;

    virtual void LogLevelStartedEvent(int level) = 0;
    virtual void LogLevelCompleteEvent(int level) = 0;
    virtual void LogLevelFailedEvent(int level) = 0;

protected:
    ~LevelAnalytics() = default;
};

}  // namespace game
