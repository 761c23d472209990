#pragma once

#include "engine/events/EventChannel.h"

namespace game {

// A fired item landing in its furniture.
// Components subscribe in OnEnable and unsubscribe the same handler in OnDisable; see engine/events/EventChannel.h
// for the snapshot and nesting rules of a raise.
class MakeoverGameplayEvents {
public:
    // Raised by a furniture target when a fired item lands.
    using ItemFall = engine::EventHandler<>;
    static inline engine::Event<MakeoverGameplayEvents> OnItemFall{"MakeoverGameplayEvents", "ItemFall"};
    static void ItemFallEvent() { OnItemFall.Raise(); }
};

}  // namespace game
