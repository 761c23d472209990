#pragma once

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

// Replaces the renderer's parts with the decoration hung on the walls where `bounds` puts them.
void Build(const std::vector<WallDecor>& decor, const RoomBounds& bounds, engine::MeshRenderer& out);

}  // namespace WallDecorLook
}  // namespace game
