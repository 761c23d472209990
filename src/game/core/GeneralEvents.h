#pragma once

#include "engine/events/EventChannel.h"

namespace game {

// Scene finish and scene reset, used by the hole and the makeover scene.
// Components subscribe in OnEnable and unsubscribe the same handler in OnDisable; see engine/events/EventChannel.h
// for the snapshot and nesting rules of a raise.
class GeneralEvents {
public:
    // Raised in the hole scene by CoinsGoUp when its coin flight has ended; in the makeover scene by RoomComplete after the player taps to continue and SceneEnd when its end text has gone.
    using SceneFinish = engine::EventHandler<>;
    static inline engine::Event<GeneralEvents> OnSceneFinish{"GeneralEvents", "SceneFinish"};
    static void SceneFinishEvent() { OnSceneFinish.Raise(); }

    // Raised by ResetButton.ResetLevel, once per scene.
    using ResetScene = engine::EventHandler<>;
    static inline engine::Event<GeneralEvents> OnResetScene{"GeneralEvents", "ResetScene"};
    static void ResetSceneEvent() { OnResetScene.Raise(); }
};

}  // namespace game
