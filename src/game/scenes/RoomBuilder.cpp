/*
 * Creates the wall and decor objects, adds a pattern to the given floor, and hands the renderers
 * to a RoomLook together with the function that looks up a level's room.
 */
#include "game/scenes/RoomBuilder.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/PatternedSurface.h"
#include "engine/scene/World.h"
#include "game/content/GameContent.h"
#include "game/hole/RoomLook.h"

namespace game::RoomBuilder {
namespace {

// Passed to RoomLook as a function, so the lookup can run again for another level. A level without
// a layout gives a default Room.
Room LevelRoom(int savedLevel) {
    const auto layout = GameContent::Get().LayoutFor(savedLevel);
    return layout ? Room{layout->room, RoomBounds::Around(*layout)} : Room{};
}

}  // namespace

RoomLook& Build(engine::World& world, engine::GameObject& floorLook) {
    auto& pattern = floorLook.AddComponent<engine::PatternedSurface>();
    // Looked up, not added: floorLook must already carry its MeshRenderer when Build is called.
    auto* floor = floorLook.GetComponent<engine::MeshRenderer>();

    engine::GameObject& walls = world.CreateObject("Room walls");
    auto& wallLook = walls.AddComponent<engine::MeshRenderer>();
    auto& decorLook = world.CreateObject("Wall decor").AddComponent<engine::MeshRenderer>();
    return walls.AddComponent<RoomLook>(RoomLook::RoomSource(LevelRoom),
                                        RoomLook::Parts{floor, &pattern, &wallLook, &decorLook});
}

}  // namespace game::RoomBuilder
