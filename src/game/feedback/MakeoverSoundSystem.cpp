/*
 * Routes makeover events to a single SceneVoice, which does the playing, delaying and rate
 * limiting. The four size events share one check against MakeoverData, while the room and
 * scene-end events play without it. Update has to reach the voice each frame for item drops to
 * keep sounding.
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
    // Without this the wait set by the first drop sound would never run down, and no later drop
    // would be heard.
    voice.Update(seconds);
}

void MakeoverSoundSystem::ItemDrop() {
    voice.PlayItemDrop(itemDrop);
}

void MakeoverSoundSystem::SmallComplete() { CompleteIfAllCollected(ItemSize::Small); }
void MakeoverSoundSystem::MediumComplete() { CompleteIfAllCollected(ItemSize::Medium); }
void MakeoverSoundSystem::LargeComplete() { CompleteIfAllCollected(ItemSize::Large); }
void MakeoverSoundSystem::HugeComplete() { CompleteIfAllCollected(ItemSize::Huge); }

void MakeoverSoundSystem::CompleteIfAllCollected(ItemSize size) {
    // With 5 of 5 collected the clip plays 0.5 seconds later; with 4 of 5 nothing plays.
    if (MakeoverData::AllCollected(size)) voice.PlayAfter(FurnitureCompleteDelay, furnitureComplete);
}

void MakeoverSoundSystem::Complete() {
    voice.Play(complete);
}

void MakeoverSoundSystem::SceneEndNow(bool hasWon) {
    if (hasWon) {
        voice.Play(complete);
        return;
    }
    // The lambda captures this, so the clip pointers are read when the delay ends; swoshOff then
    // follows SwoshOffDelay after swoshOn, not after the scene-end event.
    engine::Tween::DelayedCall(GetGameObject(), LostSwoshDelay,
                               [this] { voice.PlaySwoosh(swoshOn, swoshOff); });
}

}  // namespace game
