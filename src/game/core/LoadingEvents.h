#pragma once

#include "engine/events/EventChannel.h"

namespace game {

// The three steps of the loading screen.
// Components subscribe in OnEnable and unsubscribe the same handler in OnDisable; see engine/events/EventChannel.h
// for the snapshot and nesting rules of a raise.
class LoadingEvents {
public:
    // Raised by LoadingText when it starts cycling its text.
    using ShowingLoadingText = engine::EventHandler<>;
    static inline engine::Event<LoadingEvents> OnShowingLoadingText{"LoadingEvents", "ShowingLoadingText"};
    static void ShowingLoadingTextEvent() { OnShowingLoadingText.Raise(); }

    // Raised by LoadingProgressBar.StartShowingUI.
    using ShowingUI = engine::EventHandler<>;
    static inline engine::Event<LoadingEvents> OnShowingUI{"LoadingEvents", "ShowingUI"};
    static void ShowingUIEvent() { OnShowingUI.Raise(); }

    // Raised by LoadingSystem when its load amount reaches 1.
    using LoadingComplete = engine::EventHandler<>;
    static inline engine::Event<LoadingEvents> OnLoadingComplete{"LoadingEvents", "LoadingComplete"};
    static void LoadingCompleteEvent() { OnLoadingComplete.Raise(); }
};

}  // namespace game
