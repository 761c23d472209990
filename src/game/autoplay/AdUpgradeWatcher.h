#pragma once

#include <cstdint>
#include <vector>

#include "game/autoplay/ButtonTap.h"

namespace engine {
class World;
}

namespace game {

// The built-in player's second look at the upgrade buttons, once it has bought what it can afford: an
// upgrade it cannot pay for but whose button offers an ad (the "watch ad" look, enabled because an ad is
// ready) it takes by tapping that button and watching the ad to its end, never touching the ad's close
// button. It sees an ad as a person does: something covers the screen and takes every touch
// (UiSystem::ModalActive), whether or not the ad is drawn. A button still waiting for its ad (disabled, with
// the ad-loading look) it gives PatienceSeconds of game time in all. Each button is tapped at most once per
// scene. It takes only a share of the offers (adShare, drawn for each from the world's seeded randomness): a
// player who would rather not watch passes the rest by.
// One watcher serves one scene: make a fresh one for the next.
class AdUpgradeWatcher {
public:
    explicit AdUpgradeWatcher(float adShare = 1.0f) : adShare(adShare) {}

    static constexpr float TapSeconds = 0.1f;       // seconds the finger rests on a button, > 0
    static constexpr float LookSeconds = 0.3f;      // seconds before it looks at the buttons again, > 0
    static constexpr float PatienceSeconds = 3.0f;  // game seconds it waits in all for ads still loading

    // Advances the visit by a frame; true while it is tapping or watching, false once no ad is left to take.
    bool Watch(engine::World& world, float seconds);

private:
    float adShare;
    std::vector<std::uint64_t> tapped;  // ids of the buttons already tapped or passed by in this scene
    ButtonTap tap{TapSeconds, LookSeconds, 0.0f};
    float patienceSeconds = PatienceSeconds;
    bool done = false;
};

}  // namespace game
