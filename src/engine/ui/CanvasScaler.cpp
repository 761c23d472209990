/*
 * Computes the factor from reference units to pixels out of the width and height ratios, blended
 * or reduced to the smaller one.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Screen.h"

namespace engine {

float CanvasScaler::ScaleFactor() const { return ScaleFactorFor(Screen::Width(), Screen::Height()); }

float CanvasScaler::ScaleFactorFor(int screenWidth, int screenHeight) const {
    // Sizes without a usable ratio would break the logarithms, so they give a neutral factor.
    if (screenWidth <= 0 || screenHeight <= 0 || referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f)
        return 1.0f;
    const float logWidth = std::log2(static_cast<float>(screenWidth) / referenceResolution.x);
    const float logHeight = std::log2(static_cast<float>(screenHeight) / referenceResolution.y);
    if (mode == ScaleMode::Expand) return std::exp2(std::min(logWidth, logHeight));
    const float blend = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // With the default reference, a 2160 x 1920 window has logarithms 1 and 0; a blend of 0.5
    // gives 2^0.5, about 1.41, while Expand gives 1.
    return std::exp2(logWidth + (logHeight - logWidth) * blend);
}

}  // namespace engine
