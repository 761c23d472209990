/*
 * Sizes a room around a level's items and applies its look to the scene. The constructor shows the
 * default room at once; the SavesLoad event then asks the source for the saved level's room and
 * sends it through the same Show, which skips parts that were not supplied.
 */
#include "game/hole/RoomLook.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "engine/render/PatternedSurface.h"
#include "game/content/LevelLayout.h"
#include "game/core/HoleBackendEvents.h"
#include "game/core/MyStaticMethods.h"
#include "game/core/SaveData.h"
#include "game/hole/RoomWalls.h"
#include "game/hole/WallDecorLook.h"

namespace game {

// Starts at the minimums and only grows, so an empty layout keeps halfWidth 8 and front 14, while
// an item at x = -9, y = 10 gives 15 and 16. A placement's y is depth, world z.
RoomBounds RoomBounds::Around(const LevelLayout& layout) {
    RoomBounds bounds;
    for (const ItemPlacement& placement : layout.placements) {
        bounds.halfWidth = std::max(bounds.halfWidth, std::abs(placement.position.x) + ItemMargin);
        bounds.front = std::max(bounds.front, placement.position.y + ItemMargin);
    }
    return bounds;
}

RoomLook::RoomLook(RoomSource source, Parts parts) : source(std::move(source)), parts(std::move(parts)) {
    Show(shown);
}

RoomLook::RoomLook(std::vector<Room> rooms, Parts parts)
    : RoomLook(
          [rooms = std::move(rooms)](int savedLevel) {
              const int index = MyStaticMethods::GetAppliedLevel(savedLevel);
              return index >= 0 && index < static_cast<int>(rooms.size()) ? rooms[static_cast<size_t>(index)]
                                                                           : Room{};
          },
          std::move(parts)) {}

void RoomLook::OnEnable() {
    subscriptions.Add(HoleBackendEvents::OnSavesLoad, this, &RoomLook::ShowLevelRoom);
}

void RoomLook::ShowLevelRoom() {
    Show(source ? source(SaveData::Level()) : Room{});
}

void RoomLook::Show(const Room& room) {
    shown = room;
    if (parts.floor && !parts.floor->Parts().empty())
        parts.floor->GetMaterial(0).color = room.style.floorColor;
    if (parts.floorPattern) {
        parts.floorPattern->pattern = room.style.floorPattern;
        // Reaches the walls' outer faces: 8.5 for a halfWidth of 8. Set after the pattern is
        // copied, which would overwrite these fields.
        const float outer = room.bounds.halfWidth + RoomWalls::Thickness;
        parts.floorPattern->pattern.insideMin = {-outer, room.bounds.back};
        parts.floorPattern->pattern.insideMax = {outer, room.bounds.front + RoomWalls::Thickness};
        parts.floorPattern->pattern.outsideColor = room.style.outsideColor;
    }
    if (parts.walls) RoomWalls::Build(room, *parts.walls);
    if (parts.decor) WallDecorLook::Build(room.style.decor, room.bounds, *parts.decor);
}

}  // namespace game
