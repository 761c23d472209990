/*
 * Maps gameplay and UI events to clips and hands them to a SceneVoice, which does the playing,
 * delaying and rate limiting. Most handlers just pass on one clip. The state kept here is the
 * pitch step of the collect run, the time since its last sound, and whether the goal was reached,
 * which picks the end sting.
 */
#include "game/feedback/HoleSoundSystem.h"

#include "game/core/HoleGameplayEvents.h"
#include "game/core/HoleUIEvents.h"

namespace game {

void HoleSoundSystem::OnCreate() {
    voice.Attach(GetGameObject(), "HoleSoundSystem has no AudioSource: the hole scene is silent");
}

void HoleSoundSystem::OnEnable() {
    subscriptions.Add(HoleGameplayEvents::OnItemCollect, this, &HoleSoundSystem::ItemDrop);
    subscriptions.Add(HoleGameplayEvents::OnSizeUp, this, &HoleSoundSystem::SizeUp);
    subscriptions.Add(HoleGameplayEvents::OnTimeUp, this, &HoleSoundSystem::SwoshFull);
    subscriptions.Add(HoleGameplayEvents::OnScoreGoalCompleted, this, &HoleSoundSystem::LevelWon);
    subscriptions.Add(HoleUIEvents::OnTimerUpgrade, this, &HoleSoundSystem::TimerUpgrade);
    subscriptions.Add(HoleUIEvents::OnSizeUpgrade, this, &HoleSoundSystem::SizeUpgrade);
    subscriptions.Add(HoleUIEvents::OnSpeedUpgrade, this, &HoleSoundSystem::SpeedUpgrade);
    subscriptions.Add(HoleUIEvents::OnCoinsGoUp, this, &HoleSoundSystem::CoinsFall);
    subscriptions.Add(HoleUIEvents::OnTimeAboutToRunOut, this, &HoleSoundSystem::TimeAboutToRunOut);
    subscriptions.Add(HoleUIEvents::OnDontGiveUp, this, &HoleSoundSystem::Revive);
}

void HoleSoundSystem::Update(float seconds) {
    voice.Update(seconds);
    secondsSinceItemDrop += seconds;
}

void HoleSoundSystem::ItemDrop(int /*itemPoint*/) {
    // After step 2, a collect 0.4 seconds later gets step 3, five semitones above the bottom; one
    // 1.2 seconds later gets step 0. The first collect also gets 0, since itemDropStep starts at
    // -1.
    const int step = CollectPitchStep::Next(itemDropStep, secondsSinceItemDrop);
    // Returning here leaves step and timer alone, so the gap is measured from the last accepted
    // drop and not from one held back.
    if (!voice.PlayItemDrop(itemDrop[static_cast<std::size_t>(step)])) return;
    itemDropStep = step;
    secondsSinceItemDrop = 0.0f;
}

void HoleSoundSystem::LevelWon() { levelWon = true; }

void HoleSoundSystem::SizeUp() {
    voice.Play(sizeUp);
}

void HoleSoundSystem::SwoshFull() {
    voice.PlaySwoosh(swoshOn, swoshOff);
    // The sting is chosen now, not when it sounds, so a goal completed during the delay no longer
    // changes it.
    voice.PlayAfter(StingDelay, levelWon ? winSting : loseSting);
}

void HoleSoundSystem::TimerUpgrade() {
    voice.Play(timerUpgrade);
}

void HoleSoundSystem::SizeUpgrade() {
    voice.Play(sizeUpgrade);
}

void HoleSoundSystem::SpeedUpgrade() {
    voice.Play(speedUpgrade);
}

void HoleSoundSystem::CoinsFall() {
    voice.PlayAfter(CoinsFallDelay, coinsFall);
}

void HoleSoundSystem::TimeAboutToRunOut() {
    voice.Play(timeAboutToRunOut);
}

void HoleSoundSystem::Revive() {
    voice.Play(revive);
}

}  // namespace game
