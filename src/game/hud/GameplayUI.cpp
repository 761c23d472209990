/*
 * Two pools are filled on create, and each event handler borrows an inactive copy by activating
 * it; nothing is handed back explicitly, since a copy counts as free once it is inactive. Point
 * texts also get a grid place, kept in placeOf at the same index as their pool entry. Separately,
 * Update rescales the whole layer against the hole's growth.
 */
#include "game/hud/GameplayUI.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/core/HoleGameplayEvents.h"
#include "game/hud/PointsText.h"

namespace game {
namespace {

void FillPool(engine::World& world, const engine::Template& copyOf, engine::GameObject* parent, int count,
              std::vector<engine::GameObject*>& pool) {
    // Without a template or a parent the pool stays empty, so FirstInactive returns null and the
    // handlers show nothing.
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
    // Sized from the pool actually built, so indices match even when it is empty; -1 means no
    // place was given yet.
    placeOf.assign(pooledPointTexts.size(), -1);
}

void GameplayUI::OnEnable() {
    subscriptions.Add(HoleGameplayEvents::OnItemCollect, this, &GameplayUI::ShowPointText);
    subscriptions.Add(HoleGameplayEvents::OnSizeUp, this, &GameplayUI::ShowSizeUpText);
    subscriptions.Add(HoleGameplayEvents::OnScoreGoalCompleted, this, &GameplayUI::GoalCompleted);
}

void GameplayUI::Update(float) {
    if (!holeParent || !holeCameraParent) return;
    const float holeScale = holeParent->GetTransform().LocalScale().x;
    // A hole scaled to zero would make the division below meaningless, so the layer keeps its last
    // scale. Otherwise a rig at 1.5 over a hole at 3 gives 0.5.
    if (holeScale == 0.0f) return;
    const float factor = holeCameraParent->GetTransform().LocalScale().x / holeScale;
    if (GetTransform().LocalScale().x != factor) GetTransform().SetLocalScale(glm::vec3(factor));
}

// Entries in placeOf are not cleared when a text ends; the activity check makes such stale places
// free again. With places 0 and 2 held by active texts, the result is 1.
int GameplayUI::FreePlace() const {
    std::vector<bool> taken(PlaceColumns * PlaceRows, false);
    for (size_t i = 0; i < pooledPointTexts.size(); ++i)
        if (placeOf[i] >= 0 && pooledPointTexts[i]->ActiveInHierarchy()) taken[static_cast<size_t>(placeOf[i])] = true;
    for (size_t place = 0; place < taken.size(); ++place)
        if (!taken[place]) return static_cast<int>(place);
    return 0;
}

void GameplayUI::ShowPointText(int points) {
    engine::GameObject* text = FirstInactive(pooledPointTexts);
    if (!text) return;
    // Chosen while the text is still inactive, so the place from its previous use does not block
    // it.
    const int place = FreePlace();
    const size_t index = static_cast<size_t>(std::find(pooledPointTexts.begin(), pooledPointTexts.end(), text) -
                                             pooledPointTexts.begin());
    placeOf[index] = place;
    // The middle first, then left and right of it, a row higher when the row is full.
    constexpr float Columns[PlaceColumns] = {0.0f, -PlaceWidth, PlaceWidth};
    // Only x is set here; the row goes through the label's lift. Place 7 is column 1 and row 2,
    // giving x = -1.3 and a lift of 2.3.
    glm::vec3 position = text->GetTransform().LocalPosition();
    position.x = Columns[place % PlaceColumns];
    text->GetTransform().SetLocalPosition(position);
    auto* label = text->GetComponent<PointsText>();
    if (label) label->lift = static_cast<float>(place / PlaceColumns) * PlaceHeight;
    text->SetActive(true);
    if (label) label->SetPoints(points);
}

void GameplayUI::ShowSizeUpText() {
    if (goalCompleted) return;
    if (engine::GameObject* text = FirstInactive(pooledSizeUpTexts)) text->SetActive(true);
}

// The winning item may have raised its size-up before the goal in the same collect, so a text just shown goes
// too.
void GameplayUI::GoalCompleted() {
    // Stays set for the life of the component, which makes ShowSizeUpText refuse later growth.
    goalCompleted = true;
    for (engine::GameObject* text : pooledSizeUpTexts) text->SetActive(false);
}

}  // namespace game
