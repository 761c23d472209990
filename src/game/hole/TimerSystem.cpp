/*
 * Keeps two clocks that move together when a level time or an upgrade arrives: the seconds left
 * and the full time. Loading adds to both, the first movement sets the ticking flag, and Update
 * then drains only the seconds left. Running out and winning both end in the same event.
 */
#include "game/hole/TimerSystem.h"

#include "engine/tween/Tween.h"
#include "game/core/HoleBackendEvents.h"
#include "game/core/HoleGameplayEvents.h"
#include "game/core/HoleUIEvents.h"
#include "game/hole/LayoutSystem.h"

namespace game {

void TimerSystem::OnCreate() {
    timeRemain = DefaultTime;
    currentMaxTime = DefaultTime;
    timerTicking = false;
    isFirstTutorial = false;
    layoutSystem = GetWorld().FindObjectOfType<LayoutSystem>();
}

void TimerSystem::OnEnable() {
    subscriptions.Add(HoleBackendEvents::OnLayoutLoad, this, &TimerSystem::LoadLevelTime);
    subscriptions.Add(HoleBackendEvents::OnTimerLoad, this, &TimerSystem::LoadTimerUpgrade);
    subscriptions.Add(HoleUIEvents::OnTimerUpgrade, this, &TimerSystem::UpgradeTimer);
    subscriptions.Add(HoleUIEvents::OnDontGiveUp, this, &TimerSystem::DontGiveUp);
    subscriptions.Add(HoleGameplayEvents::OnScoreGoalCompleted, this, &TimerSystem::TimerWin);
    subscriptions.Add(HoleGameplayEvents::OnStartedMoving, this, &TimerSystem::StartTimer);
    subscriptions.Add(HoleBackendEvents::OnFirstTutorial, this, &TimerSystem::FirstTutorial);
}

void TimerSystem::Update(float seconds) {
    if (timerTicking) ReduceTime(seconds);
}

void TimerSystem::LoadLevelTime() {
    const std::optional<float> seconds = layoutSystem ? layoutSystem->LevelSeconds() : std::nullopt;
    // No layout system, or a level without its own time, leaves the default in place.
    if (!seconds) return;
    // By the difference, so the upgrades' seconds stay whichever of the two loads first.
    timeRemain += *seconds - DefaultTime;
    // With two upgrades loaded first, 35 seconds and a 40-second level give 35 + 15 = 50; in the
    // other order, 40 + 10.
    currentMaxTime += *seconds - DefaultTime;
}

void TimerSystem::ReduceTime(float seconds) {
    if (timeRemain > 0.0f) {
        // Clamped at zero so a long frame never leaves a negative time for readers.
        timeRemain = timeRemain - seconds > 0.0f ? timeRemain - seconds : 0.0f;
        return;
    }
    HoleGameplayEvents::TimeUpEvent();
    timerTicking = false;
}

void TimerSystem::LoadTimerUpgrade(int index) {
    timeRemain += TimeIncreasePerUpgrade * static_cast<float>(index);
    currentMaxTime += TimeIncreasePerUpgrade * static_cast<float>(index);
}

void TimerSystem::UpgradeTimer() {
    timeRemain += TimeIncreasePerUpgrade;
    currentMaxTime += TimeIncreasePerUpgrade;
}

void TimerSystem::StartTimer() {
    // The flag is reset only in OnCreate, so later movement cannot start the clock either.
    if (!isFirstTutorial) timerTicking = true;
}

void TimerSystem::FirstTutorial() {
    isFirstTutorial = true;
}

void TimerSystem::DontGiveUp() {
    timerTicking = true;
    // Replaces what was left and leaves currentMaxTime alone, so a revive on a 25-second level
    // stands at 20 of 25.
    timeRemain = DontGiveUpTimeGive;
}

void TimerSystem::TimerWin() {
    // Stopped before the delay, so the countdown cannot run out and raise its own TimeUp
    // meanwhile.
    timerTicking = false;
    engine::Tween::DelayedCall(GetGameObject(), WinDelay, [this] { TimeUpNow(); });
}

void TimerSystem::TimeUpNow() {
    HoleGameplayEvents::TimeUpEvent();
}

}  // namespace game
