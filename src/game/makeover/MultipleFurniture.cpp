/*
 * Builds a set of pieces step by step as items are fired at it. Each fire turns the running count
 * into a range of piece indices and schedules their growth for the moment the item lands,
 * ItemLandTime later. The landing also restarts a timer that Update runs down before fading the
 * outlines. The fire that reaches the required count takes a separate path that finishes the whole
 * set.
 */
#include "game/makeover/MultipleFurniture.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace game {
namespace {

// Rounding to nearest with halves to even: nearbyint under the default rounding mode.
int Nearest(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

using engine::Ease;
using engine::Tween;

// With 4 required items and 9 pieces, fires 1 to 4 aim at indices 0, 4, 6 and 8: fire 2 gives 2/4
// * 8 = 4.
int MultipleFurniture::TargetIndex(int fired, int required, int pieces) {
    if (fired <= 1) return 0;
    const float ratio = static_cast<float>(fired) / static_cast<float>(required);
    return Nearest(ratio * static_cast<float>(pieces - 1));
}

// This equals the next fire's TargetIndex, so consecutive ranges join without gap or overlap. With
// 4 items and 9 pieces, fire 1 ends at 2/4 * 8 = 4 and shows pieces 0 to 3.
int MultipleFurniture::ShowEnd(int fired, int required, int pieces) {
    const float share = static_cast<float>(fired + 1) / static_cast<float>(required);
    return Nearest(share * static_cast<float>(pieces - 1));
}

void MultipleFurniture::OnCreate() {
    furnitureDefaultScale.clear();
    for (engine::GameObject* piece : furnitures) {
        piece->SetActive(true);
        // Scales must be recorded here, before any growth sets them to zero; the index matches
        // that of furnitures.
        furnitureDefaultScale.push_back(piece->GetTransform().LocalScale());
    }
    firedItems = 0;
    timePassed = 0.0f;
    outlineShowing = false;
}

void MultipleFurniture::MakeActive() {
    for (engine::GameObject* piece : furnitures) {
        AddOutline(*piece);
        piece->SetActive(false);
    }
}

void MultipleFurniture::Fire() {
    if (furnitures.empty() || RequiredItems() <= 0) return;
    const int pieces = static_cast<int>(furnitures.size());
    ++firedItems;
    const int target = TargetIndex(firedItems, RequiredItems(), pieces);
    FireItemAtPoint(furnitures[static_cast<size_t>(std::clamp(target, 0, pieces - 1))]->GetTransform().Position());
    // The last fire's share exceeds 1, so the end is capped: with 4 items and 9 pieces, 5/4 * 8 =
    // 10 becomes 9.
    const int end = std::min(ShowEnd(firedItems, RequiredItems(), pieces), pieces);
    for (int index = target; index < end; ++index) ShowFurniture(index);
    // Equal counts convert to the same float, so their quotient is exactly 1. Returning here skips
    // the usual outline timer.
    if (static_cast<float>(firedItems) / static_cast<float>(RequiredItems()) == 1.0f) {
        CompleteItem();
        return;
    }
    Tween::DelayedCall(GetGameObject(), ItemLandTime, [this] {
        timePassed = 0.0f;
        outlineShowing = true;
        ShowOutline();
    });
}

void MultipleFurniture::ShowFurniture(int index) {
    Tween::DelayedCall(GetGameObject(), ItemLandTime, [this, index] { SetFurnitureActive(index); });
}

void MultipleFurniture::SetFurnitureActive(int index) {
    engine::GameObject& piece = *furnitures[static_cast<size_t>(index)];
    piece.GetTransform().SetLocalScale(glm::vec3(0.0f));
    piece.SetActive(true);
    Tween::Scale(piece, furnitureDefaultScale[static_cast<size_t>(index)], FurnitureScaleUpTime)
        .SetEase(Ease::OutCubic);
}

void MultipleFurniture::ShowOutline() {
    for (engine::GameObject* piece : furnitures) OutlineReappear(*piece);
}

void MultipleFurniture::HideOutline() {
    for (engine::GameObject* piece : furnitures) OutlineDisappear(*piece);
}

void MultipleFurniture::RemoveOutline() {
    Tween::DelayedCall(GetGameObject(), ItemLandTime + OutlineDisappearWaitTime, [this] {
        for (engine::GameObject* piece : furnitures) FurnitureBase::RemoveOutline(*piece);
    });
}

void MultipleFurniture::Update(float seconds) {
    FurnitureBase::Update(seconds);
    if (!outlineShowing) return;
    // The timer is tested before it grows, so the fade starts on the update after the limit is
    // reached: with steps of 0.04 s, on the fourth.
    if (timePassed < OutlineDisappearWaitTime) {
        timePassed += seconds;
        return;
    }
    outlineShowing = false;
    HideOutline();
}

void MultipleFurniture::CompleteItem() {
    Tween::DelayedCall(GetGameObject(), ItemLandTime, [this] {
        // Stops Update from fading the outlines while the completion flash plays.
        outlineShowing = false;
        SetFurnitureActive(static_cast<int>(furnitures.size()) - 1);
        PlaySparkles();
        // Called from inside the landing callback, this counts its own delay from the landing, so
        // the outlines are still there for CompleteOutline.
        RemoveOutline();
        for (engine::GameObject* piece : furnitures) CompleteOutline(*piece);
    });
}

}  // namespace game
