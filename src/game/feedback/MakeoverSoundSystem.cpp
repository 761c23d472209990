/*
 * Maps makeover events to clips played through a SceneVoice. The four size events share one check
 * against the counts in MakeoverData, so those must be up to date when a size finishes. The end of
 * the scene either plays a clip at once or schedules the swoosh pair.
 */
#include "game/feedback/MakeoverSoundSystem.h"

#include "engine/tween/Tween.h"
#include "game/core/MakeoverBackendEvents.h"
#include "game/core/MakeoverData.h"
#include "game/core/MakeoverGameplayEvents.h"
#include "game/core/MakeoverUIEvents.h"

namespace game {

void MakeoverSoundSystem::OnCreate() {
    voice.Attach(GetGameObject(), "MakeoverSoundSystem has no AudioSource: the makeover scene is silent");
}

void MakeoverSoundSystem::OnEnable() {
    subscriptions.Add(MakeoverGameplayEvents::OnItemFall, this, &MakeoverSoundSystem::ItemDrop);
    subscriptions.Add(MakeoverUIEvents::OnSmallFinished, this, &MakeoverSoundSystem::SmallComplete);
    subscriptions.Add(MakeoverUIEvents::OnMediumFinished, this, &MakeoverSoundSystem::MediumComplete);
    subscriptions.Add(MakeoverUIEvents::OnLargeFinished, this, &MakeoverSoundSystem::LargeComplete);
    subscriptions.Add(MakeoverUIEvents::OnHugeFinished, this, &MakeoverSoundSystem::HugeComplete);
    subscriptions.Add(MakeoverBackendEvents::OnRoomFinished, this, &MakeoverSoundSystem::Complete);
    subscriptions.Add(MakeoverBackendEvents::OnMakeoverSceneEnd, this, &MakeoverSoundSystem::SceneEndNow);
}

void MakeoverSoundSystem::Update(float seconds) {
    // Needed each frame: it runs down the item-drop limit, and without it no drop after the first
    // would sound.
    voice.Update(seconds);
}

void MakeoverSoundSystem::ItemDrop() {
    voice.PlayItemDrop(itemDrop);
}

void MakeoverSoundSystem::SmallComplete() { CompleteIfAllCollected(MakeoverData::SmallCount(), MakeoverData::SmallMax()); }

void MakeoverSoundSystem::MediumComplete() {
    CompleteIfAllCollected(MakeoverData::MediumCount(), MakeoverData::MediumMax());
}

void MakeoverSoundSystem::LargeComplete() { CompleteIfAllCollected(MakeoverData::LargeCount(), MakeoverData::LargeMax()); }

void MakeoverSoundSystem::HugeComplete() { CompleteIfAllCollected(MakeoverData::HugeCount(), MakeoverData::HugeMax()); }

void MakeoverSoundSystem::CompleteIfAllCollected(int collected, int total) {
    // With 12 of 12 collected the sound plays, with 7 of 12 it does not. A size with no items
    // gives 0 of 0, which is equal too, so the second test keeps it silent.
    if (collected == total && total != 0) voice.PlayAfter(FurnitureCompleteDelay, furnitureComplete);
}

void MakeoverSoundSystem::Complete() {
    voice.Play(complete);
}

void MakeoverSoundSystem::SceneEndNow(bool hasWon) {
    if (hasWon) {
        voice.Play(complete);
        return;
    }
    // The call belongs to this component's object, like the delays inside SceneVoice. PlaySwoosh
    // starts its own delay only when this one fires, so swoshOff comes LostSwoshDelay plus
    // SwoshOffDelay after the scene end.
    engine::Tween::DelayedCall(GetGameObject(), LostSwoshDelay,
                               [this] { voice.PlaySwoosh(swoshOn, swoshOff); });
}

}  // namespace game
