#pragma once

namespace engine {

// The standard easing curves. Every curve maps progress 0 to 0 and 1 to 1; the back curves overshoot in
// between (below 0 or above 1), which is what gives a pop-in its bounce.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack
};

// The eased fraction for a progress in [0, 1]; progress outside that range is clamped.
float ApplyEase(Ease ease, float progress);

}  // namespace engine
