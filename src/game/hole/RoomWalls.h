#pragma once

namespace engine {
class Mesh;
}

namespace game {

struct RoomBounds;

// The walls and skirting of a room as two meshes, each drawn in one call whatever the room's size: the far wall
// and both side walls, low enough that the camera always sees the hole over them, and a skirting board along
// their inner feet. Every face stands clear of the floor's plane or lies under it, so none flickers against it.
namespace RoomWalls {

constexpr float Height = 3.0f;           // world units: the camera sees over them from anywhere in the room
constexpr float Thickness = 0.5f;        // world units, all outside the room's bounds
constexpr float SkirtingHeight = 0.24f;  // world units
constexpr float SkirtingDepth = 0.07f;   // world units it stands proud of the wall
constexpr float Footing = 0.05f;         // world units the walls reach under the floor
// The far wall faces the camera and so away from the light, which leaves it at about 70% of its colour, in the
// ambient's cool tint: a room's wall colour is lifted by this much so it reads as the colour it names.
constexpr float FacingAwayLift = 1.3f;

void BuildWalls(const RoomBounds& bounds, engine::Mesh& out);
void BuildSkirting(const RoomBounds& bounds, engine::Mesh& out);

}  // namespace RoomWalls
}  // namespace game
