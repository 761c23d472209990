/*
 * Tracks points and remaining items, both fed by item events once the layout has been announced. A
 * win is reached from AddScore with the last item or from Update when nothing remains, and both
 * paths meet in CompleteScoreGoal.
 */
#include "game/hole/PointsSystem.h"

#include "engine/scene/World.h"
#include "game/core/HoleBackendEvents.h"
#include "game/core/HoleGameplayEvents.h"
#include "game/core/SaveData.h"
#include "game/hole/Item.h"

namespace game {

void PointsSystem::OnCreate() {
    itemsRemain = 0;
    currentPoints = 0;
    goalPoints = 0;
    scoreGoalCompleted = false;
    layoutLoaded = false;
}

void PointsSystem::OnEnable() {
    subscriptions.Add(HoleGameplayEvents::OnItemCollect, this, &PointsSystem::AddScore);
    subscriptions.Add(HoleBackendEvents::OnLayoutLoad, this, &PointsSystem::CalculateScoreGoal);
    subscriptions.Add(HoleBackendEvents::OnSaveAll, this, &PointsSystem::SaveHighScore);
}

void PointsSystem::CalculateScoreGoal() {
    // Searches the whole world, so the items must already be instantiated when LayoutLoad is
    // raised.
    const std::vector<Item*> items = GetWorld().FindObjectsOfType<Item>();
    for (const Item* item : items) goalPoints += item->ItemBase().Point();
    itemsRemain += static_cast<int>(items.size());
    layoutLoaded = true;
}

void PointsSystem::Update(float) {
    // layoutLoaded tells an empty layout from one that has not arrived yet, since the count is 0
    // in both cases.
    if (layoutLoaded && itemsRemain == 0) CompleteScoreGoal();
}

void PointsSystem::AddScore(int score) {
    currentPoints += score;
    const bool wasLastItem = itemsRemain == 1;
    itemsRemain -= 1;
    if (wasLastItem) CompleteScoreGoal();
}

void PointsSystem::CompleteScoreGoal() {
    // Update keeps calling this on every frame after a win; the flag stops the event from being
    // raised again.
    if (scoreGoalCompleted) return;
    HoleGameplayEvents::ScoreGoalCompletedEvent();
    scoreGoalCompleted = true;
}

void PointsSystem::SaveHighScore() {
    if (scoreGoalCompleted) {
        SaveData::SetHighscorePercentage(0.0f);
        return;
    }
    // An empty layout has no fraction to keep; without this guard 0 / 0 would store NaN.
    if (goalPoints <= 0) return;
    // Both casts are needed, as integer division would give 0 for every unfinished attempt: 30 of
    // 120 points is 0.25, stored only if it beats the saved fraction.
    const float fraction = static_cast<float>(currentPoints) / static_cast<float>(goalPoints);
    if (SaveData::HighscorePercentage() < fraction) SaveData::SetHighscorePercentage(fraction);
}

}  // namespace game
