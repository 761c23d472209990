#pragma once

#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "game/content/ItemCatalog.h"
#include "game/content/LevelLayout.h"
#include "game/content/RoomLayout.h"

namespace engine {
class Canvas;
}

namespace dev {

// The pictures the Preview builds under a root object: camera, light and content, each label a world-space
// card facing the camera. Both return the caption's line and fill labels with what they labelled.
namespace PreviewPictures {

// From straight above, framed on the items and the hole's start: the floor in the room's colours with its
// rugs, every item as it will stand (the layout's item scale applied) and a card over each furniture group.
std::string Layout(engine::World& world, engine::Transform& root, const game::LevelLayout& layout,
                   const game::ItemCatalog& catalog, std::vector<std::string>& labels);
// From the room's own camera, framed on the whole room: the shell, the hole and every target finished, each
// with a card naming it, its level and its size.
std::string Room(engine::World& world, engine::Transform& root, const game::RoomLayout& room,
                 const engine::Canvas& hud, std::vector<std::string>& labels);

}  // namespace PreviewPictures
}  // namespace dev
