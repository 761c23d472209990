/*
 * Writes the game time and the countdown's remaining time to standard error whenever the score
 * goal is completed.
 */
#include "app/WinTrace.h"

#include <cstdio>

#include "engine/scene/World.h"
#include "game/core/HoleGameplayEvents.h"
#include "game/hole/TimerSystem.h"

namespace app {

WinTrace::WinTrace(const engine::World& world) : world(world) {
    subscriptions.Add(game::HoleGameplayEvents::OnScoreGoalCompleted, this, &WinTrace::Won);
}

void WinTrace::Won() {
    // A world without a timer still gets its line, with 0.00 left.
    const auto* timer = world.FindObjectOfType<game::TimerSystem>();
    std::fprintf(stderr, "time %.2f won %.2f\n", world.TimeSinceStart(), timer ? timer->TimeRemain() : 0.0f);
}

}  // namespace app
