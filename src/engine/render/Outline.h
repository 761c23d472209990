#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

enum class OutlineMode {
    All = 0,      // around the whole silhouette, also where other geometry hides the object
    Visible = 1,  // only where the outline itself is not hidden behind other geometry
};

// A coloured rim drawn around the object's MeshRenderers (on its own object and every descendant). The
// component's enabled flag switches it; a disabled outline stays on the object and can be enabled again.
// The colour's alpha sets its strength (0 hides it). Width is in drawable pixels.
class Outline : public Component {
public:
    OutlineMode mode = OutlineMode::All;
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    float width = 5.0f;  // pixels, 0 to 32
};

}  // namespace engine
