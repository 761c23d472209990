#pragma once

#include "engine/events/EventChannel.h"

namespace game {

// Item collected, size up, score goal completed, started moving, time up.
// Components subscribe in OnEnable and unsubscribe the same handler in OnDisable; see engine/events/EventChannel.h
// for the snapshot and nesting rules of a raise.
class HoleGameplayEvents {
public:
    // Raised by Item when it first sinks to its collect depth.
    using ItemCollect = engine::EventHandler<int>;
    static inline engine::Event<HoleGameplayEvents, int> OnItemCollect{"HoleGameplayEvents", "ItemCollect"};
    static void ItemCollectEvent(int itemPoint) { OnItemCollect.Raise(itemPoint); }

    // Raised by HoleFill when the growth bar is full.
    using SizeUp = engine::EventHandler<>;
    static inline engine::Event<HoleGameplayEvents> OnSizeUp{"HoleGameplayEvents", "SizeUp"};
    static void SizeUpEvent() { OnSizeUp.Raise(); }

    // Raised by PointsSystem.AddScore when the last item of the layout is collected, at most once per level.
    using ScoreGoalCompleted = engine::EventHandler<>;
    static inline engine::Event<HoleGameplayEvents> OnScoreGoalCompleted{"HoleGameplayEvents", "ScoreGoalCompleted"};
    static void ScoreGoalCompletedEvent() { OnScoreGoalCompleted.Raise(); }

    // Raised by the on-screen joystick (its floating and dynamic variants) on its first press in the scene.
    using StartedMoving = engine::EventHandler<>;
    static inline engine::Event<HoleGameplayEvents> OnStartedMoving{"HoleGameplayEvents", "StartedMoving"};
    static void StartedMovingEvent() { OnStartedMoving.Raise(); }

    // Raised by TimerSystem when the remaining time is used up, and after the delay that follows ScoreGoalCompleted.
    using TimeUp = engine::EventHandler<>;
    static inline engine::Event<HoleGameplayEvents> OnTimeUp{"HoleGameplayEvents", "TimeUp"};
    static void TimeUpEvent() { OnTimeUp.Raise(); }
};

}  // namespace game
