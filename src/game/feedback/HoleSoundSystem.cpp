#include "game/feedback/HoleSoundSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/HoleGameplayEvents.h"
#include "game/core/HoleUIEvents.h"

namespace game {

void HoleSoundSystem::OnCreate() {
    audioSource = GetGameObject().GetComponent<engine::AudioSource>();
    if (!audioSource) engine::Log::Warning("HoleSoundSystem has no AudioSource: the hole scene is silent");
}

void HoleSoundSystem::OnEnable() {
    subscriptions.Add(HoleGameplayEvents::OnItemCollect, this, &HoleSoundSystem::ItemDrop);
    subscriptions.Add(HoleGameplayEvents::OnSizeUp, this, &HoleSoundSystem::SizeUp);
    subscriptions.Add(HoleGameplayEvents::OnTimeUp, this, &HoleSoundSystem::SwoshFull);
    subscriptions.Add(HoleUIEvents::OnTimerUpgrade, this, &HoleSoundSystem::TimerUpgrade);
    subscriptions.Add(HoleUIEvents::OnSizeUpgrade, this, &HoleSoundSystem::SizeUpgrade);
    subscriptions.Add(HoleUIEvents::OnSpeedUpgrade, this, &HoleSoundSystem::SpeedUpgrade);
    subscriptions.Add(HoleUIEvents::OnCoinsGoUp, this, &HoleSoundSystem::CoinsFall);
    subscriptions.Add(HoleUIEvents::OnTimeAboutToRunOut, this, &HoleSoundSystem::TimeAboutToRunOut);
    subscriptions.Add(HoleUIEvents::OnDontGiveUp, this, &HoleSoundSystem::Revive);
}

void HoleSoundSystem::Update(float seconds) { itemDropLimit.Update(seconds); }

void HoleSoundSystem::ItemDrop(int /*itemPoint*/) {
    if (itemDropLimit.TryStart(itemDrop ? itemDrop->Length() : 0.0f)) Play(itemDrop);
}

void HoleSoundSystem::SizeUp() { Play(sizeUp); }

void HoleSoundSystem::SwoshFull() {
    Play(swoshOn);
    engine::Tween::DelayedCall(GetGameObject(), SwoshOffDelay, [this] { Play(swoshOff); });
}

void HoleSoundSystem::TimerUpgrade() { Play(timerUpgrade); }

void HoleSoundSystem::SizeUpgrade() { Play(sizeUpgrade); }

void HoleSoundSystem::SpeedUpgrade() { Play(speedUpgrade); }

void HoleSoundSystem::CoinsFall() {
    engine::Tween::DelayedCall(GetGameObject(), CoinsFallDelay, [this] { Play(coinsFall); });
}

void HoleSoundSystem::TimeAboutToRunOut() { Play(timeAboutToRunOut); }

void HoleSoundSystem::Revive() { Play(revive); }

void HoleSoundSystem::Play(const engine::AudioClip* clip) {
    if (audioSource) audioSource->PlayOneShot(clip);
}

}  // namespace game
