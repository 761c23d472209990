#pragma once

#include <functional>

namespace engine {
class GameObject;
}

namespace game {

// The moves the makeover banners share, with the common UI timings of MyDataValues: a band that opens and
// closes along its y scale (sideTextBackgroundTransitionTime), and texts that slide in from SideTextLimit off
// centre to local x 0 and out again (SideTextMoveTime, back easings, so they overshoot like a thrown card).
class SideTextMoves {
public:
    // Local scale (1, 0, 0), then the y scale grows to 1, out-sine.
    static void OpenBand(engine::GameObject& band);
    // The y scale shrinks to 0, in-sine; then onClosed.
    static void CloseBand(engine::GameObject& band, std::function<void()> onClosed = {});
    // Moved to local x = fromX, then slid to 0, out-back; then onArrived.
    static void SlideIn(engine::GameObject& text, float fromX, std::function<void()> onArrived = {});
    // Slid to local x = toX, in-back.
    static void SlideOut(engine::GameObject& text, float toX);
    // How long after a slide-out starts the band must start closing to finish with it.
    static float BandCloseDelay();
};

}  // namespace game
