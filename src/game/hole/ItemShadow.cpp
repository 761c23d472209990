/*
 * Sizes a blob shadow from an item's parts: it finds the half extents of a rectangle around them,
 * centred on the pivot, and enlarges that by FootprintShare.
 */
#include "game/hole/ItemShadow.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "engine/render/BlobShadow.h"
#include "engine/scene/GameObject.h"
#include "game/content/ItemCatalog.h"

namespace game::ItemShadow {
namespace {

constexpr float FootprintShare = 1.1f;  // a shade that shows just past the item reads as contact

}  // namespace

glm::vec2 FootprintHalfSize(const ItemKind& kind) {
    glm::vec2 half{0.0f};
    for (const ItemPart& part : kind.parts) {
        const float turn = glm::radians(part.rotationDegrees.y);
        const float c = std::abs(std::cos(turn)), s = std::abs(std::sin(turn));
        const glm::vec2 own{part.size.x * 0.5f, part.size.z * 0.5f};
        // Half extents of the box around the turned rectangle: a part of 4 by 2 turned by 90
        // degrees goes from (2, 1) to (1, 2). With its centre at x 3 it reaches 4 from the pivot.
        const glm::vec2 turned{c * own.x + s * own.y, s * own.x + c * own.y};
        half = glm::max(half, glm::abs(glm::vec2(part.center.x, part.center.z)) + turned);
    }
    return half;
}

void Add(engine::GameObject& item, const ItemKind& kind) {
    item.AddComponent<engine::BlobShadow>(FootprintHalfSize(kind) * FootprintShare);
}

}  // namespace game::ItemShadow
