#pragma once

#include "engine/scene/Component.h"

namespace game {

// Adds up the level's points, knows how many items the layout holds and declares the level won when the last
// of them has been collected; at the level's end keeps the best attempt of a level that was not won.
//   HoleBackendEvents.LayoutLoad    CalculateScoreGoal: adds every active Item's points and count (additions)
//   HoleGameplayEvents.ItemCollect  AddScore: points, one item fewer; the one that reaches 0 items raises
//                                   HoleGameplayEvents.ScoreGoalCompleted once, before the completed flag is set
//   HoleBackendEvents.SaveAll       SaveHighScore: 0 after a win, else the best currentPoints / goalPoints so far
// A layout with no items (its file unusable, every entry skipped) is won on the first frame after it loaded:
// there is nothing left to collect, and the level must still end. Not inside LayoutLoad itself, which runs
// while the scene is still loading money, upgrades and tutorials.
class PointsSystem : public engine::Component {
public:
    int CurrentPoints() const { return currentPoints; }
    int GoalPoints() const { return goalPoints; }
    bool ScoreGoalCompleted() const { return scoreGoalCompleted; }
    int ItemsRemain() const { return itemsRemain; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Update(float seconds) override;

private:
    void CalculateScoreGoal();
    void CompleteScoreGoal();
    void AddScore(int score);
    void SaveHighScore();

    int currentPoints = 0;
    int goalPoints = 0;
    bool scoreGoalCompleted = false;
    int itemsRemain = 0;
    bool layoutLoaded = false;
};

}  // namespace game
