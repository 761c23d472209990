#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

namespace engine {

// A soft oval of shade on the floor under its object: the contact shadow of a low-poly scene without a shadow
// map. It lies on the patterned surfaces only (see PatternedSurface), turns with the object about the vertical,
// fades as the object rises above the floor, and fades out as the object sinks below it, so a shadow goes into
// an opening with its object. All blob shadows of a frame are one instanced draw.
class BlobShadow : public Component {
public:
    static constexpr float FadeHeight = 2.5f;  // world units above the floor where the shadow has gone
    static constexpr float SinkDepth = 0.4f;   // world units below the floor where it has gone

    explicit BlobShadow(glm::vec2 halfSize = glm::vec2(0.5f), float strength = 0.45f)
        : halfSize(halfSize), strength(strength) {}

    glm::vec2 halfSize;  // world units along the object's own x and z, before the soft edge
    float strength;      // 0 to 1, the darkness at the centre when the object stands on the floor

    // The shadow's darkness for an object whose origin is `height` world units above the floor.
    float StrengthAt(float height) const;
};

}  // namespace engine
