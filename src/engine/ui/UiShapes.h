#pragma once

#include <span>
#include <vector>

#include "engine/ui/UiMesh.h"

namespace engine {

// Antialiased shapes as feathered geometry: each edge gets a strip one feather wide that fades to transparent,
// centred on the true edge, so shapes stay crisp at any size and scale without textures (every shape batches
// into the plain-colour draw). feather is in the mesh's units; UiSystem passes one screen pixel.

// How many segments a full circle of this radius on screen needs so that no edge is longer than ~4 pixels.
int CircleSegments(float radiusPixels);

// Outlines run counter-clockwise (y up) and are convex.
std::vector<glm::vec2> RectangleOutline(glm::vec2 min, glm::vec2 max);
std::vector<glm::vec2> RoundedRectOutline(glm::vec2 min, glm::vec2 max, float radius, int segmentsPerCorner);
std::vector<glm::vec2> CircleOutline(glm::vec2 center, float radius, int segments);
// A stadium around the segment a-b: a thick line with round ends.
std::vector<glm::vec2> CapsuleOutline(glm::vec2 a, glm::vec2 b, float radius, int segmentsPerEnd);

void FillConvex(UiMesh& mesh, std::span<const glm::vec2> outline, glm::vec4 color, float feather);
void FillRing(UiMesh& mesh, glm::vec2 center, float outerRadius, float innerRadius, glm::vec4 color, float feather,
              int segments);

}  // namespace engine
