#pragma once

#include "engine/render/SurfacePattern.h"
#include "engine/scene/Component.h"

namespace engine {

// Gives the MeshRenderer on the same object a pattern drawn from world position (see SurfacePattern), and makes
// its surface the one that blob shadows fall on: a shadow shows only where such a surface is the nearest thing
// drawn, so it never darkens the opening of a cut floor or the things standing on it.
class PatternedSurface : public Component {
public:
    SurfacePattern pattern;
};

}  // namespace engine
