#pragma once

#include <cstdint>
#include <vector>

#include "game/autoplay/ButtonTap.h"

namespace engine {
class World;
}

namespace game {

// The built-in player's visit to the upgrade buttons before its first move in a hole scene. It reads the
// buttons as a player reads the screen (the price shown, whether it looks affordable) and taps them through
// engine::Input: each button it can afford, cheapest first, one press-and-release at a time, looking again
// after every purchase because the coins spent on one may no longer cover the next. Each button is tapped at
// most once per scene, so free upgrades (whose price never rises) cannot keep it shopping for ever.
// One shopper serves one scene: make a fresh one for the next.
class UpgradeShopper {
public:
    static constexpr float TapSeconds = 0.1f;   // seconds the finger rests on a button, > 0
    static constexpr float LookSeconds = 0.3f;  // seconds before it looks at the buttons again, > 0

    // Advances the visit by a frame; true while it is still shopping, false once nothing more is affordable.
    bool Shop(engine::World& world, float seconds);

private:
    std::vector<std::uint64_t> tapped;  // ids of the buttons already tapped in this scene
    // A person looks at a new scene before tapping; the buttons also show their prices only once the scene's
    // first frame has run, and a shopper that looked earlier would find nothing to buy and leave.
    ButtonTap tap{TapSeconds, LookSeconds, LookSeconds};
    bool done = false;
};

}  // namespace game
