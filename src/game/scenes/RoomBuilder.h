#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

// Turns the hole scene's floor into a room: the floor look gets its pattern, walls and skirting stand around
// it, and a RoomLook dresses them for each level from the layouts' rooms. floorLook is the object that draws
// the cut floor (a MeshRenderer with one part).
namespace RoomBuilder {

void Build(engine::World& world, engine::GameObject& floorLook);

}  // namespace RoomBuilder
}  // namespace game
