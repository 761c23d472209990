#pragma once

#include "engine/events/Subscriptions.h"

namespace engine {
class SceneManager;
}

namespace app {

// Counts, for the run summary, what the game raised during the whole run. A plain object, not a scene
// component, so that scene loads never reset it: it subscribes on construction, its subscriptions end with
// it, and it must not be copied or moved in between (the channels hold its address).
class RunStats {
public:
    // Reads the active scene's name from the scene manager, which must outlive this object.
    explicit RunStats(const engine::SceneManager& scenes);
    RunStats(const RunStats&) = delete;
    RunStats& operator=(const RunStats&) = delete;

    int ItemsCollected() const { return itemsCollected; }
    int GoalsCompleted() const { return goalsCompleted; }
    int TimeUps() const { return timeUps; }
    // Scene finishes raised while the active scene was the hole scene: hole levels ended, won or lost.
    int LevelsEnded() const { return levelsEnded; }

private:
    void CountItemCollect(int itemPoint);
    void CountScoreGoalCompleted();
    void CountTimeUp();
    void CountSceneFinish();

    const engine::SceneManager& scenes;
    int itemsCollected = 0;
    int goalsCompleted = 0;
    int timeUps = 0;
    int levelsEnded = 0;
    engine::Subscriptions subscriptions;  // last, so it ends before the counters go
};

}  // namespace app
