#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class RoomLook;

// Turns the hole scene's floor into a room: the floor look gets its pattern, walls and skirting stand around
// it, and a RoomLook dresses them for each level from the layouts' rooms. floorLook is the object that draws
// the cut floor (a MeshRenderer with one part). Returns the RoomLook, which knows where the walls stand.
namespace RoomBuilder {

RoomLook& Build(engine::World& world, engine::GameObject& floorLook);

}  // namespace RoomBuilder
}  // namespace game
