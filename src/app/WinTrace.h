#pragma once

#include "engine/events/Subscriptions.h"

namespace engine {
class World;
}

namespace app {

// With the event trace on, each won level adds "time <game seconds> won <seconds left>" to it: the countdown
// as it stood when the last item fell, so tools can tell a close win from an easy one. A plain object, like
// RunStats: it subscribes on construction and must not be copied or moved.
class WinTrace {
public:
    explicit WinTrace(const engine::World& world);
    WinTrace(const WinTrace&) = delete;
    WinTrace& operator=(const WinTrace&) = delete;

private:
    void Won();

    const engine::World& world;
    engine::Subscriptions subscriptions;
};

}  // namespace app
