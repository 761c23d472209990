/*
 * Turns linear progress into eased progress with one closed formula per curve. The in-out curves
 * are built from two halves that meet at 0.5.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float BackOvershoot = 1.70158f;                     // the usual 10 % overshoot of the back curves
constexpr float BackOvershootInOut = BackOvershoot * 1.525f;  // the same overshoot when split over two halves

float Cube(float x) {
    return x * x * x;
}

}  // namespace

float ApplyEase(Ease ease, float progress) {
    const float t = std::clamp(progress, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * Pi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * Pi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(Pi * t) - 1.0f) / 2.0f;
        case Ease::InCubic:
            return Cube(t);
        case Ease::OutCubic:
            return 1.0f - Cube(1.0f - t);
        case Ease::InOutCubic:
            // The second half mirrors the first: 0.25 gives 4 * 0.015625 = 0.0625, and 0.75 gives
            // 1 - 0.125 / 2 = 0.9375.
            return t < 0.5f ? 4.0f * Cube(t) : 1.0f - Cube(-2.0f * t + 2.0f) / 2.0f;
        case Ease::InBack:
            return (BackOvershoot + 1.0f) * Cube(t) - BackOvershoot * t * t;
        case Ease::OutBack: {
            // Shifting t to the range -1 to 0 makes the curve end at exactly 1; halfway, u = -0.5
            // gives about 1.088, already past the target.
            const float u = t - 1.0f;
            return 1.0f + (BackOvershoot + 1.0f) * Cube(u) + BackOvershoot * u * u;
        }
        case Ease::InOutBack: {
            const float c = BackOvershootInOut;
            if (t < 0.5f) {
                const float u = 2.0f * t;
                return u * u * ((c + 1.0f) * u - c) / 2.0f;
            }
            const float u = 2.0f * t - 2.0f;
            return (u * u * ((c + 1.0f) * u + c) + 2.0f) / 2.0f;
        }
    }
    // Reached only by a value that matches no enumerator, which is then treated as linear.
    return t;
}

}  // namespace engine
