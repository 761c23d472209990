/*
 * Plays rumbles on one SDL haptic device and keeps a short log of requests. OpenDevice looks for a
 * usable device once; Vibrate records each accepted request first and then plays it if a device is
 * open. The haptic pointer is the switch between the two states: null means requests are only
 * recorded.
 */
#include "engine/platform/Vibration.h"

#include <SDL.h>

#include <algorithm>
#include <limits>

#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace engine {

Vibration::Vibration(const World& world) : world(world) {}

// The device is closed before the subsystem it belongs to is shut down.
Vibration::~Vibration() {
    if (haptic) SDL_HapticClose(haptic);
    if (subsystemStarted) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void Vibration::OpenDevice() {
    if (openTried) return;
    // Set before the attempt, so a failed start is not retried either.
    openTried = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        Log::Info("No vibration device: vibration is off ({})", SDL_GetError());
        return;
    }
    subsystemStarted = true;
    for (int index = 0; index < SDL_NumHaptics() && !haptic; ++index) {
        SDL_Haptic* candidate = SDL_HapticOpen(index);
        if (!candidate) continue;
        // Rumble must be both supported and initialised before it can be played; a candidate
        // failing either test is closed and the search goes on.
        if (SDL_HapticRumbleSupported(candidate) == SDL_TRUE && SDL_HapticRumbleInit(candidate) == 0)
            haptic = candidate;
        else
            SDL_HapticClose(candidate);
    }
    if (!haptic) Log::Info("No vibration device: vibration is off");
}

void Vibration::Vibrate(std::int64_t milliseconds) {
    if (!enabled || milliseconds <= 0) return;
    recentRequests.push_back({milliseconds, world.TimeSinceStart()});
    if (recentRequests.size() > RecentRequestLimit) recentRequests.pop_front();
    if (!haptic) return;
    // The cast is in range because zero and negative lengths have returned above and larger ones
    // are capped at the Uint32 maximum.
    const auto length = static_cast<Uint32>(std::min<std::int64_t>(milliseconds, std::numeric_limits<Uint32>::max()));
    if (SDL_HapticRumblePlay(haptic, RumbleStrength, length) == 0) return;
    // A device that refuses once will refuse again: fall back to the no-op rather than log every item.
    Log::Warning("Cannot vibrate, vibration is off: {}", SDL_GetError());
    SDL_HapticClose(haptic);
    haptic = nullptr;
}

}  // namespace engine
