/*
 * Turns game events into running totals: the constructor ties one handler to each event, and each
 * handler adds one to its own counter. Nothing here sets a counter back.
 */
#include "app/RunStats.h"

#include "engine/scene/SceneManager.h"
#include "game/core/GeneralEvents.h"
#include "game/core/HoleGameplayEvents.h"
#include "game/core/MyDataValues.h"

namespace app {

using game::GeneralEvents;
using game::HoleGameplayEvents;

RunStats::RunStats(const engine::SceneManager& scenes) : scenes(scenes) {
    subscriptions.Add(HoleGameplayEvents::OnItemCollect, this, &RunStats::CountItemCollect);
    subscriptions.Add(HoleGameplayEvents::OnScoreGoalCompleted, this, &RunStats::CountScoreGoalCompleted);
    subscriptions.Add(HoleGameplayEvents::OnTimeUp, this, &RunStats::CountTimeUp);
    subscriptions.Add(GeneralEvents::OnSceneFinish, this, &RunStats::CountSceneFinish);
}

// The item's points are ignored: an item worth 5 still counts as one.
void RunStats::CountItemCollect(int) {
    ++itemsCollected;
}

void RunStats::CountScoreGoalCompleted() {
    ++goalsCompleted;
}

void RunStats::CountTimeUp() {
    ++timeUps;
}

void RunStats::CountSceneFinish() {
    // The name is read while the event is being raised, so the finishing scene must still be the
    // active one.
    if (scenes.ActiveSceneName() == game::MyDataValues::HoleSceneName) ++levelsEnded;
}

}  // namespace app
