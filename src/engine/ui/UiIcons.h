#pragma once

#include "engine/ui/Image.h"

namespace engine {

// Draws the icon into the square [min, max] of the mesh's space, each part in its own colour times tint.
void AddIcon(UiMesh& mesh, ImageIcon icon, glm::vec2 min, glm::vec2 max, glm::vec4 tint, float pixelsPerUnit);

}  // namespace engine
