#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

// How the local services behave in this run.
struct ServiceOptions {
    double adFill = 1.0;     // share of ad loads that return an ad, 0..1
    double adLatency = 1.0;  // unscaled seconds an ad load takes, >= 0
    bool drawAds = true;     // false in headless runs: ads show without drawing and count down on frame time
};

// The object that survives every scene load and carries the services: the local ad network first (its update
// is the frame's one delivery point of ad callbacks, so it must run before any scene's components), then
// analytics (writing to the data directory), then the interstitial (which initialises the ad network), the
// rewarded ads with the bridge that lends them to the HUD's continue offer, the app-open and banner ads, and
// the click that every button press makes. Built once before the first scene, whichever scene that is, so that
// development runs meet the services as real ones do.
engine::GameObject& BuildPersistentObject(engine::World& world, const ServiceOptions& options);

}  // namespace game
