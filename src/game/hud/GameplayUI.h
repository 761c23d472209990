#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace game {

// The texts that pop at the hole: a "+points" for every collected item and a size-up text for every growth.
// Both kinds are pooled, made once on create under their parents and deactivated; a raise activates the first
// inactive copy, which animates and deactivates itself at its end. With every copy busy nothing more is shown.
// The "+points" of a burst never overlap: each takes the first free place of a grid round the hole, three
// across and rows upward, far enough apart that two texts rising at once never meet; the place frees as its
// text ends. Past the grid's last place a text takes the first again.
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
    static constexpr int PlaceColumns = 3;
    static constexpr int PlaceRows = 6;
    static constexpr float PlaceWidth = 1.3f;   // the points parent's units: a text and its coin, with a gap
    static constexpr float PlaceHeight = 1.15f;  // its units: a text's height and its rise, with a gap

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
    int FreePlace() const;

    std::vector<engine::GameObject*> pooledPointTexts;
    std::vector<int> placeOf;  // per pooled points text, the grid place it holds while active
    std::vector<engine::GameObject*> pooledSizeUpTexts;
    bool goalCompleted = false;
};

}  // namespace game
