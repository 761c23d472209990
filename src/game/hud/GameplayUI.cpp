/*
 * Shows pooled texts at the hole and keeps their layer's scale matched to the camera rig. OnCreate
 * fills both pools, and the event handlers take a free copy from them; activity is the only record
 * of use, so a copy is free again as soon as it is deactivated. Update works independently of the
 * events.
 */
#include "game/hud/GameplayUI.h"

#include "engine/scene/GameObject.h"
#include "game/core/HoleGameplayEvents.h"
#include "game/hud/PointsText.h"

namespace game {
namespace {

void FillPool(engine::World& world, const engine::Template& copyOf, engine::GameObject* parent, int count,
              std::vector<engine::GameObject*>& pool) {
    // A missing template or parent leaves the pool empty; FirstInactive then returns null and no
    // text is shown.
    if (!copyOf || !parent) return;
    for (int i = 0; i < count; ++i) {
        engine::GameObject& copy = world.Instantiate(copyOf, &parent->GetTransform());
        copy.GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        copy.GetTransform().SetLocalScale(glm::vec3(1.0f));
        copy.SetActive(false);
        pool.push_back(&copy);
    }
}

engine::GameObject* FirstInactive(const std::vector<engine::GameObject*>& pool) {
    for (engine::GameObject* copy : pool)
        if (!copy->ActiveInHierarchy()) return copy;
    return nullptr;
}

}  // namespace

void GameplayUI::OnCreate() {
    FillPool(GetWorld(), pointsText, pointsParent, PointsTextsToPool, pooledPointTexts);
    FillPool(GetWorld(), sizeUpText, sizeUpParent, SizeUpTextsToPool, pooledSizeUpTexts);
}

void GameplayUI::OnEnable() {
    subscriptions.Add(HoleGameplayEvents::OnItemCollect, this, &GameplayUI::ShowPointText);
    subscriptions.Add(HoleGameplayEvents::OnSizeUp, this, &GameplayUI::ShowSizeUpText);
    subscriptions.Add(HoleGameplayEvents::OnScoreGoalCompleted, this, &GameplayUI::GoalCompleted);
}

void GameplayUI::Update(float) {
    if (!holeParent || !holeCameraParent) return;
    const float holeScale = holeParent->GetTransform().LocalScale().x;
    // A hole scaled to zero would make the division below infinite or undefined, so the layer
    // keeps its last scale.
    if (holeScale == 0.0f) return;
    // A rig scale of 1.5 over a hole scale of 3 gives a factor of 0.5.
    const float factor = holeCameraParent->GetTransform().LocalScale().x / holeScale;
    if (GetTransform().LocalScale().x != factor) GetTransform().SetLocalScale(glm::vec3(factor));
}

void GameplayUI::ShowPointText(int points) {
    engine::GameObject* text = FirstInactive(pooledPointTexts);
    if (!text) return;
    text->SetActive(true);
    if (auto* label = text->GetComponent<PointsText>()) label->SetPoints(points);
}

void GameplayUI::ShowSizeUpText() {
    // GoalCompleted puts its copies back among the free ones, so this flag is what keeps them from
    // being shown again.
    if (goalCompleted) return;
    if (engine::GameObject* text = FirstInactive(pooledSizeUpTexts)) text->SetActive(true);
}

// The winning item may have raised its size-up before the goal in the same collect, so a text just shown goes
// too.
void GameplayUI::GoalCompleted() {
    goalCompleted = true;
    for (engine::GameObject* text : pooledSizeUpTexts) text->SetActive(false);
}

}  // namespace game
