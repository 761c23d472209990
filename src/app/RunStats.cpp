#include "app/RunStats.h"

#include "engine/scene/SceneManager.h"
#include "game/core/GeneralEvents.h"
#include "game/core/HoleGameplayEvents.h"
#include "game/core/MyDataValues.h"

namespace app {

using game::GeneralEvents;
using game::HoleGameplayEvents;

RunStats::RunStats(const engine::SceneManager& scenes) : scenes(scenes) {
    HoleGameplayEvents::OnItemCollect.Subscribe(this, &RunStats::CountItemCollect);
    HoleGameplayEvents::OnScoreGoalCompleted.Subscribe(this, &RunStats::CountScoreGoalCompleted);
    HoleGameplayEvents::OnTimeUp.Subscribe(this, &RunStats::CountTimeUp);
    GeneralEvents::OnSceneFinish.Subscribe(this, &RunStats::CountSceneFinish);
}

RunStats::~RunStats() {
    HoleGameplayEvents::OnItemCollect.Unsubscribe(this, &RunStats::CountItemCollect);
    HoleGameplayEvents::OnScoreGoalCompleted.Unsubscribe(this, &RunStats::CountScoreGoalCompleted);
    HoleGameplayEvents::OnTimeUp.Unsubscribe(this, &RunStats::CountTimeUp);
    GeneralEvents::OnSceneFinish.Unsubscribe(this, &RunStats::CountSceneFinish);
}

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
    if (scenes.ActiveSceneName() == game::MyDataValues::HoleSceneName) ++levelsEnded;
}

}  // namespace app
