#pragma once

#include "engine/scene/Component.h"

namespace game {

class LayoutSystem;

// The countdown of a hole level. Idle at full time until the first joystick press (StartedMoving), then it
// runs down in frame time; the frame that uses the time up shows 0 and the next one raises
// HoleGameplayEvents.TimeUp. A completed score goal stops it and raises TimeUp WinDelay seconds later, so
// every level end, won or lost, passes through TimeUp. Listens to (subscribed on enable):
//   HoleBackendEvents.TimerLoad(index)    LoadTimerUpgrade: TimeIncreasePerUpgrade per saved upgrade
//   HoleUIEvents.TimerUpgrade             UpgradeTimer: one more TimeIncreasePerUpgrade
//   HoleUIEvents.DontGiveUp               DontGiveUp: ticking again from DontGiveUpTimeGive
//   HoleGameplayEvents.ScoreGoalCompleted TimerWin: stop, TimeUp after WinDelay (even in the first tutorial)
//   HoleGameplayEvents.StartedMoving      StartTimer: ticking, except in the first tutorial
//   HoleBackendEvents.FirstTutorial       FirstTutorial: the countdown never starts in this scene
//   HoleBackendEvents.LayoutLoad          LoadLevelTime: the level's own countdown instead of DefaultTime,
//                                         when its chapter sets one
class TimerSystem : public engine::Component {
public:
    static constexpr float DefaultTime = 25.0f;            // seconds of a level without timer upgrades
    static constexpr float TimeIncreasePerUpgrade = 5.0f;  // seconds per timer upgrade level
    static constexpr float DontGiveUpTimeGive = 20.0f;     // seconds a revive gives
    static constexpr float WinDelay = 0.4f;                // seconds; the progress bar's completion pulse

    float TimeRemain() const { return timeRemain; }
    // The level's full time including upgrades: what the timer display measures against.
    float CurrentMaxTime() const { return currentMaxTime; }
    bool TimerTicking() const { return timerTicking; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Update(float seconds) override;

private:
    void LoadLevelTime();
    void ReduceTime(float seconds);
    void LoadTimerUpgrade(int index);
    void UpgradeTimer();
    void StartTimer();
    void FirstTutorial();
    void DontGiveUp();
    void TimerWin();
    void TimeUpNow();

    float timeRemain = DefaultTime;
    float currentMaxTime = DefaultTime;
    bool timerTicking = false;
    bool isFirstTutorial = false;
    const LayoutSystem* layoutSystem = nullptr;  // optional: without one every level has DefaultTime
};

}  // namespace game
