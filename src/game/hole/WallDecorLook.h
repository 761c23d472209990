#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "game/content/WallDecor.h"

namespace engine {
class MeshRenderer;
}

namespace game {

struct RoomBounds;

// The windows, pictures and shelves of a room, as parts of the shared box primitive on one renderer: they join
// the items' boxes in one instanced batch, so a decorated wall costs no draw call of its own. Each stands a
// few hundredths proud of its wall's inner face, never through it.
namespace WallDecorLook {

constexpr float FrameDepth = 0.06f;   // world units a frame stands off its wall
constexpr float ShelfDepth = 0.36f;   // world units a shelf board reaches into the room

// Where a piece hangs, frame, sill and what stands on a shelf included, in world units: along its wall (world x
// on the far wall, world z on a side wall) and up it. The walls' own windows keep clear of it.
struct WallSpan {
    WallDecor::Wall wall = WallDecor::Wall::Far;
    glm::vec2 along{0.0f};  // from, to
    glm::vec2 up{0.0f};     // bottom, top

    bool Overlaps(const WallSpan& other) const {
        return wall == other.wall && along.x < other.along.y && other.along.x < along.y && up.x < other.up.y &&
               other.up.x < up.y;
    }
};
WallSpan SpanOf(const WallDecor& decor, const RoomBounds& bounds);

// Replaces the renderer's parts with the decoration hung on the walls where `bounds` puts them.
void Build(const std::vector<WallDecor>& decor, const RoomBounds& bounds, engine::MeshRenderer& out);

}  // namespace WallDecorLook
}  // namespace game
