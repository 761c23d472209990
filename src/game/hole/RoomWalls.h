#pragma once

#include <glm/glm.hpp>

namespace engine {
class MeshRenderer;
}

namespace game {

struct Room;

// The walls of the hole scene's room as parts of one renderer, every one a box of the shared primitive, so
// they join the items' box batch and cost no draw call of their own whatever the room's size:
// - the far wall and the two side walls, taller than the camera ever rises: every ray of the hole camera's view
//   points down, so it ends on the floor or on a wall and no frame shows the sky, wherever the hole goes;
// - a skirting board, a panelled dado and a rail along their inner feet, and a picture rail with the wall a
//   shade lighter above it, so a wall seen whole is not one flat colour;
// - rows of windows in the far wall and along the side walls, each with a view of hills and sky, and a doorway
//   in the far wall into a room beyond.
// Every face stands clear of the floor's plane or lies under it, so none flickers against it.
namespace RoomWalls {

constexpr float Height = 60.0f;          // world units: above the camera of the largest hole
constexpr float Thickness = 0.5f;        // world units, all outside the room's bounds
constexpr float SkirtingHeight = 0.24f;  // world units
constexpr float SkirtingDepth = 0.07f;   // world units it stands proud of the wall
constexpr float DadoHeight = 1.3f;       // world units: the panelled band along the wall's foot
constexpr float RailHeight = 0.12f;      // world units
constexpr float Footing = 0.05f;         // world units the walls reach under the floor
constexpr float WindowSpacing = 8.0f;    // world units between the windows' centres along the far wall
constexpr glm::vec2 WindowSize{2.6f, 3.4f};  // world units, the glass
constexpr float WindowSill = 1.9f;       // world units above the floor
constexpr float WindowFrameWidth = 0.16f;  // world units, a window's frame and cross bars, and the door's frame
constexpr glm::vec2 DoorSize{3.0f, 5.0f};    // world units
constexpr float RoomBeyondDepth = 7.0f;  // world units from the far wall to the back of the room beyond
// The far wall faces the camera and so away from the light, which leaves it at about 70% of its colour, in the
// ambient's cool tint: a room's wall colour is lifted by this much so it reads as the colour it names.
constexpr float FacingAwayLift = 1.3f;

// Replaces the renderer's parts with the walls around the room.
void Build(const Room& room, engine::MeshRenderer& out);

// The doorway's centre on the far wall's x: clear of the room's decor where the wall has room for it.
float DoorX(const Room& room);

}  // namespace RoomWalls
}  // namespace game
