/*
 * Multiplies the clamped strength by two linear fades, one above the floor and one below: at
 * height 1.25, 0.45 becomes 0.225.
 */
#include "engine/render/BlobShadow.h"

#include <algorithm>

namespace engine {

float BlobShadow::StrengthAt(float height) const {
    const float above = 1.0f - std::clamp(height / FadeHeight, 0.0f, 1.0f);
    const float sunk = 1.0f - std::clamp(-height / SinkDepth, 0.0f, 1.0f);
    return std::clamp(strength, 0.0f, 1.0f) * above * sunk;
}

}  // namespace engine
