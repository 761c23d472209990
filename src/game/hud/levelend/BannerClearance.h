#pragma once

#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace game {

// Keeps the end banner off the countdown pill. The pill floats beyond the hole and climbs the screen as the
// hole outgrows the camera, so at a large size it would reach the banner's resting height. While the banner
// is shown, the track it slides along is lifted each frame just enough for the band to clear the pill by Gap,
// unless that would take the band's top past Ceiling (under the top row's bar and buttons): then the band rests
// Gap under the pill instead. A smaller hole leaves the track at its authored height. The pill is the scene's TimerUI background, found on create; a
// scene without one (the first level has no countdown) leaves the banner where it is.
class BannerClearance : public engine::Component {
public:
    static constexpr float Gap = 24.0f;  // reference units between the pill's top and the band's bottom
    static constexpr float Ceiling =
        190.0f;  // reference units from the screen's top to the band's highest top

    engine::RectTransform* track = nullptr;  // moved up and down, on an overlay canvas
    engine::RectTransform* band = nullptr;   // the banner itself, measured; a child of the track

    // Screen pixels the track is lifted by this frame.
    float Lift() const { return lift; }

protected:
    void OnCreate() override;
    void Update(float seconds) override;

private:
    engine::RectTransform* pill = nullptr;
    float restY = 0.0f;  // the track's authored anchored y
    float lift = 0.0f;
};

}  // namespace game
