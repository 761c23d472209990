#pragma once

#include "engine/events/EventChannel.h"

namespace game {

// Per-size completion and button events of the makeover scene.
// Components subscribe in OnEnable and unsubscribe the same handler in OnDisable; see engine/events/EventChannel.h
// for the snapshot and nesting rules of a raise.
class MakeoverUIEvents {
public:
    // Raised by the Small FurnitureButton when it has fired all its items, or at start when it has none.
    using SmallFinished = engine::EventHandler<>;
    static inline engine::Event<MakeoverUIEvents> OnSmallFinished{"MakeoverUIEvents", "SmallFinished"};
    static void SmallFinishedEvent() { OnSmallFinished.Raise(); }

    // Raised by the Medium button, as above.
    using MediumFinished = engine::EventHandler<>;
    static inline engine::Event<MakeoverUIEvents> OnMediumFinished{"MakeoverUIEvents", "MediumFinished"};
    static void MediumFinishedEvent() { OnMediumFinished.Raise(); }

    // Raised by the Large button, as above.
    using LargeFinished = engine::EventHandler<>;
    static inline engine::Event<MakeoverUIEvents> OnLargeFinished{"MakeoverUIEvents", "LargeFinished"};
    static void LargeFinishedEvent() { OnLargeFinished.Raise(); }

    // Raised by the Huge button, as above.
    using HugeFinished = engine::EventHandler<>;
    static inline engine::Event<MakeoverUIEvents> OnHugeFinished{"MakeoverUIEvents", "HugeFinished"};
    static void HugeFinishedEvent() { OnHugeFinished.Raise(); }

    // Raised by SceneEndSystem after all four sizes are finished, after the item landing delay.
    using AllFinished = engine::EventHandler<>;
    static inline engine::Event<MakeoverUIEvents> OnAllFinished{"MakeoverUIEvents", "AllFinished"};
    static void AllFinishedEvent() { OnAllFinished.Raise(); }

    // Raised by SceneStart when its intro texts leave.
    using ShowButtons = engine::EventHandler<>;
    static inline engine::Event<MakeoverUIEvents> OnShowButtons{"MakeoverUIEvents", "ShowButtons"};
    static void ShowButtonsEvent() { OnShowButtons.Raise(); }

    // Raised by a FurnitureButton on each new press, that is, a press while it is not already held.
    using ButtonPressed = engine::EventHandler<>;
    static inline engine::Event<MakeoverUIEvents> OnButtonPressed{"MakeoverUIEvents", "ButtonPressed"};
    static void ButtonPressedEvent() { OnButtonPressed.Raise(); }
};

}  // namespace game
