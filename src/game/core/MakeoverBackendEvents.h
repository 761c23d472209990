#pragma once

#include "engine/events/EventChannel.h"

namespace game {

// The end of the makeover level.
// Components subscribe in OnEnable and unsubscribe the same handler in OnDisable; see engine/events/EventChannel.h
// for the snapshot and nesting rules of a raise.
class MakeoverBackendEvents {
public:
    // Raised by SceneEndSystem: true when every size was collected in full and the applied level is not the last of the cycle, false when not every item was collected.
    using MakeoverSceneEnd = engine::EventHandler<bool>;
    static inline engine::Event<MakeoverBackendEvents, bool> OnMakeoverSceneEnd{"MakeoverBackendEvents", "MakeoverSceneEnd"};
    static void MakeoverSceneEndEvent(bool hasWon) { OnMakeoverSceneEnd.Raise(hasWon); }

    // Raised by SceneEndSystem when won at the last applied level of the cycle.
    using RoomFinished = engine::EventHandler<>;
    static inline engine::Event<MakeoverBackendEvents> OnRoomFinished{"MakeoverBackendEvents", "RoomFinished"};
    static void RoomFinishedEvent() { OnRoomFinished.Raise(); }
};

}  // namespace game
