#include "game/hole/RoomWalls.h"

#include <glm/glm.hpp>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "game/hole/RoomLook.h"

namespace game::RoomWalls {
namespace {

// The unit box's facets moved and stretched to span min to max: the winding keeps facing out.
void AddBox(std::vector<glm::vec3>& triangles, glm::vec3 min, glm::vec3 max) {
    const glm::vec3 centre = (min + max) * 0.5f, size = max - min;
    for (const engine::MeshVertex& vertex : engine::Primitives::Box()->Vertices())
        triangles.push_back(centre + vertex.position * size);
}

// The boxes along the far wall and the two side walls whose inner faces stand `inset` inside the bounds.
void AddWallRun(std::vector<glm::vec3>& triangles, const RoomBounds& bounds, float inset, float depth,
                float bottom, float top) {
    const float x = bounds.halfWidth - inset, front = bounds.front - inset;
    AddBox(triangles, {-x - depth, bottom, bounds.back}, {-x, top, front});
    AddBox(triangles, {x, bottom, bounds.back}, {x + depth, top, front});
    AddBox(triangles, {-x - depth, bottom, front}, {x + depth, top, front + depth});
}

}  // namespace

void BuildWalls(const RoomBounds& bounds, engine::Mesh& out) {
    std::vector<glm::vec3> triangles;
    AddWallRun(triangles, bounds, 0.0f, Thickness, -Footing, Height);
    out.SetTriangles(triangles);
}

void BuildSkirting(const RoomBounds& bounds, engine::Mesh& out) {
    std::vector<glm::vec3> triangles;
    AddWallRun(triangles, bounds, SkirtingDepth, SkirtingDepth, -Footing, SkirtingHeight);
    out.SetTriangles(triangles);
}

}  // namespace game::RoomWalls
