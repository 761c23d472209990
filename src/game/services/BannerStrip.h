#pragma once

namespace game {

// The strip along the bottom of the screen that the banner ad covers from the first hole scene on. Every HUD
// keeps its buttons above it, so a banner never hides a control the player needs.
struct BannerStrip {
    static constexpr float Height = 150.0f;  // reference pixels of the 1080 x 1920 canvas, at its bottom edge

    // Whether a banner is drawn over the strip now: what draws one counts itself in while it is shown. Controls
    // that follow the finger (the joystick's base) keep clear of the strip only then, so a run without a banner
    // on screen plays exactly as it always has.
    static bool Shown() { return shown > 0; }
    static void CountIn() { ++shown; }
    static void CountOut() { --shown; }

private:
    static inline int shown = 0;
};

}  // namespace game
