/*
 * Chooses an item in one pass that tracks both the nearest fitting item and the smallest of all,
 * then weighs the nearest against the current target.
 */
#include "game/autoplay/TargetPicker.h"

#include <glm/geometric.hpp>
#include <limits>

namespace game {

int TargetPicker::Pick(glm::vec2 hole, float holeRadius, const std::vector<ItemView>& items, int current,
                       float fitMargin) {
    int nearest = -1;
    int smallest = -1;
    float nearestDistance = std::numeric_limits<float>::max();
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const ItemView& item = items[static_cast<size_t>(i)];
        // Taken before the fit test, so an answer exists even when every item is too big.
        if (smallest < 0 || item.footprintRadius < items[static_cast<size_t>(smallest)].footprintRadius) smallest = i;
        if (item.footprintRadius > holeRadius * fitMargin) continue;
        const float distance = glm::distance(hole, item.position) * item.detour;
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = i;
        }
    }
    if (nearest < 0) return smallest;
    if (current < 0 || current >= static_cast<int>(items.size())) return nearest;
    const ItemView& kept = items[static_cast<size_t>(current)];
    // With the nearest judged 5 units away, a fitting current target is kept at 6.4 but dropped at
    // 6.5 or more.
    if (kept.footprintRadius <= holeRadius * fitMargin &&
        glm::distance(hole, kept.position) * kept.detour < nearestDistance + Stickiness)
        return current;
    return nearest;
}

}  // namespace game
