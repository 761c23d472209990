/*
 * Counts landed items and turns them into the broken piece's growth, pulse and final swap for the
 * finished one. Fire schedules DoAfterDelay for the landing, which either completes the target or
 * keeps the pulse alive by resetting timePassed. ScaleDown and ScaleUp call each other through
 * their completion callbacks for as long as isLooping holds, and Update clears that flag once
 * landings pause.
 */
#include "game/makeover/SingleFurniture.h"

#include "engine/base/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace game {

using engine::Ease;
using engine::Tween;

void SingleFurniture::OnCreate() {
    hasStarted = false;
    isLooping = false;
    if (!furniture || !brokenFurniture) {
        engine::Log::Error("single furniture {} needs a finished and a broken piece", GetGameObject().Name());
        SetEnabled(false);
        return;
    }
    // Both default scales must be read before the broken piece is set to zero, since every later
    // tween is measured from them.
    brokenFurnitureDefaultScale = brokenFurniture->GetTransform().LocalScale();
    furnitureDefaultScale = furniture->GetTransform().LocalScale();
    brokenFurniture->GetTransform().SetLocalScale(glm::vec3(0.0f));
    brokenFurniture->SetActive(false);
    furniture->SetActive(true);
    AddOutline(*brokenFurniture);
    for (auto* renderer : brokenFurniture->GetComponentsInChildren<engine::MeshRenderer>(true))
        for (engine::MeshPart& part : renderer->Parts()) part.material.color *= BrokenFurnitureColorMultiplier;
}

void SingleFurniture::MakeActive() {
    if (furniture) furniture->SetActive(false);
}

void SingleFurniture::Fire() {
    if (!brokenFurniture) return;
    FireItemAtPoint(brokenFurniture->GetTransform().Position());
    Tween::DelayedCall(GetGameObject(), ItemLandTime, [this] { DoAfterDelay(); });
}

void SingleFurniture::DoAfterDelay() {
    timePassed = 0.0f;
    ++landedItems;
    // The count is tested before any pulse starts, so a target requiring one item completes on its
    // first landing without ever showing the broken piece.
    if (landedItems == RequiredItems()) {
        CompleteItem();
        return;
    }
    OutlineReappear(*brokenFurniture);
    if (!hasStarted) {
        hasStarted = true;
        StartAppearing();
    } else if (!isLooping) {
        ReturnLooping();
    }
}

void SingleFurniture::StartAppearing() {
    brokenFurniture->SetActive(true);
    // Set before the growth ends, so a landing during it does not start a second scale tween
    // through ReturnLooping. After a lone landing at 60 updates a second, Update clears the flag
    // before the 0.15 s growth is over, so the piece reaches full size and ScaleDown returns
    // without a pulse.
    isLooping = true;
    Tween::Scale(*brokenFurniture, brokenFurnitureDefaultScale, InitialScaleUpTime)
        .SetEase(Ease::OutSine)
        .OnComplete([this] { ScaleDown(); });
}

void SingleFurniture::ScaleDown() {
    if (!isLooping) return;
    Tween::Scale(*brokenFurniture, brokenFurnitureDefaultScale * LowerScaleLimit, LoopTime / 2)
        .SetEase(Ease::InOutSine)
        .OnComplete([this] { ScaleUp(); });
}

void SingleFurniture::ScaleUp() {
    if (!isLooping) return;
    Tween::Scale(*brokenFurniture, brokenFurnitureDefaultScale, LoopTime / 2)
        .SetEase(Ease::InOutSine)
        .OnComplete([this] { ScaleDown(); });
}

void SingleFurniture::ReturnLooping() {
    isLooping = true;
    // The target's own scale, not the broken piece's: with the room's targets at scale 1 the pulse always
    // resumes with its downward half.
    if (GetTransform().LocalScale().x == LowerScaleLimit)
        ScaleUp();
    else
        ScaleDown();
}

void SingleFurniture::Update(float seconds) {
    FurnitureBase::Update(seconds);
    if (!isLooping) return;
    // The test precedes the addition, so the stop comes one update after the limit is reached:
    // with 0.04 s steps the time goes 0.04, 0.08, 0.12, and the fourth update stops the pulse.
    if (timePassed < StopLoopWaitTime) {
        timePassed += seconds;
        return;
    }
    isLooping = false;
    OutlineDisappear(*brokenFurniture);
}

void SingleFurniture::CompleteItem() {
    // With the flag cleared first, neither half of the pulse can start another tween on the piece
    // about to be hidden.
    isLooping = false;
    Tween::Cancel(*brokenFurniture);
    CompleteOutline(*furniture);
    RemoveOutline(*brokenFurniture);
    PlaySparkles();
    brokenFurniture->SetActive(false);
    furniture->SetActive(true);
    Tween::Scale(*furniture, furnitureDefaultScale * FinalFurnitureMaxScale, FinalFurnitureScaleTime / 2)
        .SetEase(Ease::OutSine)
        .OnComplete([this] {
            Tween::Scale(*furniture, furnitureDefaultScale, FinalFurnitureScaleTime / 2).SetEase(Ease::InSine);
        });
}

}  // namespace game
