#pragma once

namespace game {

// The strip along the bottom of the screen that the banner ad covers from the first hole scene on. Every HUD
// keeps its buttons above it, so a banner never hides a control the player needs.
struct BannerStrip {
    static constexpr float Height = 150.0f;  // reference pixels of the 1080 x 1920 canvas, at its bottom edge
};

}  // namespace game
