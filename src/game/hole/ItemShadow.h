#pragma once

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
}

namespace game {

struct ItemKind;

// The soft contact shadow under an item, the size of its footprint.
namespace ItemShadow {

// Half the extent of the item's parts along its own x and z, each part's turn about the vertical included.
glm::vec2 FootprintHalfSize(const ItemKind& kind);
void Add(engine::GameObject& item, const ItemKind& kind);

}  // namespace ItemShadow
}  // namespace game
