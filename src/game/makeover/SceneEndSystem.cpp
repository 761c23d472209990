/*
 * Keeps one finished flag per item size and ends the scene once all four are set. OnCreate sets
 * the flags that no button press will set, and the size events set the rest through SizeFinished.
 * Those events and the show-buttons event meet in CheckIfAllFinished, which leads to EndScene;
 * that queues the closing events on timers owned by this object.
 */
#include "game/makeover/SceneEndSystem.h"

#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "game/core/MakeoverBackendEvents.h"
#include "game/core/MakeoverData.h"
#include "game/core/MakeoverUIEvents.h"
#include "game/core/MyDataValues.h"
#include "game/makeover/FurnitureBase.h"
#include "game/makeover/FurnitureButton.h"

namespace game {
namespace {

// A size whose button has nothing to fire is finished before any press.
bool NothingToFire(ItemSize size) {
    return FurnitureButton::AppliedItemsCollected(MakeoverData::Count(size), MakeoverData::Max(size)) <= 0;
}

// A size without a button in this level (a room that could not be loaded, or its target skipped as bad) has
// nowhere to build: waiting for its button would hold the scene for good.
bool HasButton(const engine::World& world, ItemSize size) {
    // A button of the right size that belongs to another level does not count, since it could not
    // finish the size in this one.
    const int level = MakeoverData::AppliedLevelNumber();
    for (const FurnitureButton* button : world.FindObjectsOfType<FurnitureButton>())
        if (button->itemSize == size && button->introduceLevel == level) return true;
    return false;
}

}  // namespace

bool SceneEndSystem::HasWon() {
    int layoutItems = 0;
    for (const ItemSize size : MakeoverData::Sizes) {
        // Any difference loses, even a count above its maximum. With maxima 3, 2, 0 and 1 all
        // matched, layoutItems reaches 6 and the level is won; with all four at 0 the loop passes
        // and the sum turns the result into a loss.
        if (MakeoverData::Count(size) != MakeoverData::Max(size)) return false;
        layoutItems += MakeoverData::Max(size);
    }
    return layoutItems > 0;
}

// The level's buttons must already be in the world: HasButton looks them up once here, and a size
// whose button came later would already count as finished.
void SceneEndSystem::OnCreate() {
    hasFinished = false;
    hasEnded = false;
    const engine::World& world = GetWorld();
    const auto finishedAtStart = [&world](ItemSize size) {
        return NothingToFire(size) || !HasButton(world, size);
    };
    smallFinished = finishedAtStart(ItemSize::Small);
    mediumFinished = finishedAtStart(ItemSize::Medium);
    largeFinished = finishedAtStart(ItemSize::Large);
    hugeFinished = finishedAtStart(ItemSize::Huge);
    // Nothing to build at all: the sizes' start-up events change nothing, and the buttons' showing ends it.
    if (smallFinished && mediumFinished && largeFinished && hugeFinished) hasFinished = true;
}

void SceneEndSystem::OnEnable() {
    subscriptions.Add(MakeoverUIEvents::OnSmallFinished, this, &SceneEndSystem::SmallFinished);
    subscriptions.Add(MakeoverUIEvents::OnMediumFinished, this, &SceneEndSystem::MediumFinished);
    subscriptions.Add(MakeoverUIEvents::OnLargeFinished, this, &SceneEndSystem::LargeFinished);
    subscriptions.Add(MakeoverUIEvents::OnHugeFinished, this, &SceneEndSystem::HugeFinished);
    subscriptions.Add(MakeoverUIEvents::OnShowButtons, this, &SceneEndSystem::CheckIfAllFinished);
}

void SceneEndSystem::SmallFinished() { SizeFinished(smallFinished); }
void SceneEndSystem::MediumFinished() { SizeFinished(mediumFinished); }
void SceneEndSystem::LargeFinished() { SizeFinished(largeFinished); }
void SceneEndSystem::HugeFinished() { SizeFinished(hugeFinished); }

// The flag is passed by reference so that the four handlers share one path. A repeated event
// before the end merely sets its flag again, and after the end it is dropped.
void SceneEndSystem::SizeFinished(bool& flag) {
    if (hasFinished) return;
    flag = true;
    CheckIfAllFinished();
}

void SceneEndSystem::CheckIfAllFinished() {
    if (smallFinished && mediumFinished && largeFinished && hugeFinished) EndScene();
}

void SceneEndSystem::EndScene() {
    // Show-buttons can arrive after the last size event has ended the scene. hasFinished cannot
    // serve as this guard, because OnCreate may set it before any result was queued.
    if (hasEnded) return;
    hasEnded = true;
    hasFinished = true;
    engine::Tween::DelayedCall(GetGameObject(), FurnitureBase::ItemLandTime, [this] { ButtonsFinished(); });
    // The result is settled now, not when the timer fires, so tallies changed during the wait do
    // not alter it. GameWin reads the applied level only after the wait.
    if (HasWon())
        engine::Tween::DelayedCall(GetGameObject(), WinWaitBeforeEnding, [this] { GameWin(); });
    else
        engine::Tween::DelayedCall(GetGameObject(), WaitBeforeEnding, [this] { GameLose(); });
}

void SceneEndSystem::ButtonsFinished() {
    MakeoverUIEvents::AllFinishedEvent();
}

void SceneEndSystem::GameWin() {
    // The last level raises only the room event, so SceneEnd's banner, which listens for the other
    // one, is not started from here.
    if (MakeoverData::AppliedLevelNumber() == MyDataValues::MaxLevel)
        MakeoverBackendEvents::RoomFinishedEvent();
    else
        MakeoverBackendEvents::MakeoverSceneEndEvent(true);
}

void SceneEndSystem::GameLose() {
    MakeoverBackendEvents::MakeoverSceneEndEvent(false);
}

}  // namespace game
