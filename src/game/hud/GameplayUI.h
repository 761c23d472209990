#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace game {

// The texts that pop at the hole: a "+points" for every collected item and a size-up text for every growth.
// Both kinds are pooled, made once on create under their parents and deactivated; a raise activates the first
// inactive copy, which animates and deactivates itself at its end. With every copy busy nothing more is shown.
// The layer sits at the hole and keeps its on-screen size while the hole grows: each frame its uniform scale
// becomes the camera rig's x scale over the hole's. Listens to (subscribed on enable):
//   HoleGameplayEvents.ItemCollect(points)  ShowPointText
//   HoleGameplayEvents.SizeUp               ShowSizeUpText
//   HoleGameplayEvents.ScoreGoalCompleted   GoalCompleted: size-up texts go and no more come; the winning
//                                           item's growth would otherwise land on the end banner
class GameplayUI : public engine::Component {
public:
    static constexpr int PointsTextsToPool = 200;
    static constexpr int SizeUpTextsToPool = 2;

    engine::Template pointsText;  // its root carries PointsText
    engine::Template sizeUpText;  // its root carries SizeUpText
    engine::GameObject* pointsParent = nullptr;
    engine::GameObject* sizeUpParent = nullptr;
    engine::GameObject* holeParent = nullptr;
    engine::GameObject* holeCameraParent = nullptr;

    const std::vector<engine::GameObject*>& PooledPointTexts() const { return pooledPointTexts; }
    const std::vector<engine::GameObject*>& PooledSizeUpTexts() const { return pooledSizeUpTexts; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Update(float seconds) override;

private:
    void ShowPointText(int points);
    void ShowSizeUpText();
    void GoalCompleted();

    std::vector<engine::GameObject*> pooledPointTexts;
    std::vector<engine::GameObject*> pooledSizeUpTexts;
    bool goalCompleted = false;
};

}  // namespace game
