#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

#include "engine/scene/WorldSystem.h"

struct _SDL_Haptic;

namespace engine {

class World;

// Short vibrations of the device, through SDL's haptic rumble (on a phone SDL's haptic device is its
// vibrator). Add it once to the World. It starts with no device, every vibration a no-op, until OpenDevice:
// a desktop run calls it at start, a headless run or a test never does. Every vibration asked for while enabled is recorded with its game time, so tests can see what would have
// shaken the device. Disabled (the player's setting), requests are dropped and not recorded. Main thread only.
class Vibration : public WorldSystem {
public:
    static constexpr float RumbleStrength = 0.6f;          // 0..1 of the device's strongest rumble
    static constexpr std::size_t RecentRequestLimit = 256;  // oldest requests are forgotten beyond this

    struct Request {
        std::int64_t milliseconds;
        double time;  // World::TimeSinceStart when it was asked for
    };

    explicit Vibration(const World& world);
    ~Vibration() override;
    Vibration(const Vibration&) = delete;
    Vibration& operator=(const Vibration&) = delete;

    // Opens the first haptic device that can rumble; when there is none it logs one info line and vibrations
    // stay no-ops. Later calls do nothing.
    void OpenDevice();

    // Vibrates for the milliseconds (> 0; others are ignored), replacing a vibration still running.
    void Vibrate(std::int64_t milliseconds);

    bool HasDevice() const { return haptic != nullptr; }
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value) { enabled = value; }
    const std::deque<Request>& RecentRequests() const { return recentRequests; }

private:
    const World& world;
    _SDL_Haptic* haptic = nullptr;
    bool subsystemStarted = false;
    bool openTried = false;
    bool enabled = true;
    std::deque<Request> recentRequests;
};

}  // namespace engine
