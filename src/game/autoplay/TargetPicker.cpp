#include "game/autoplay/TargetPicker.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>

namespace game {
namespace {

// The distance from item i to the nearest other item that fits; 0 when it is the last one.
float WayOn(const std::vector<ItemView>& items, const std::vector<bool>& fits, size_t i) {
    float nearest = std::numeric_limits<float>::max();
    for (size_t j = 0; j < items.size(); ++j)
        if (j != i && fits[j]) nearest = std::min(nearest, glm::distance(items[i].position, items[j].position));
    return nearest == std::numeric_limits<float>::max() ? 0.0f : nearest;
}

}  // namespace

int TargetPicker::Pick(glm::vec2 hole, float holeRadius, const std::vector<ItemView>& items, int current,
                       const RouteJudgement& judgement) {
    std::vector<bool> fits(items.size());
    int smallest = -1;
    for (size_t i = 0; i < items.size(); ++i) {
        fits[i] = items[i].footprintRadius <= holeRadius * judgement.fitMargin;
        if (smallest < 0 || items[i].footprintRadius < items[static_cast<size_t>(smallest)].footprintRadius)
            smallest = static_cast<int>(i);
    }
    const auto way = [&](size_t i) {
        const float there = glm::distance(hole, items[i].position);
        return judgement.lookAhead > 0.0f ? there + judgement.lookAhead * WayOn(items, fits, i) : there;
    };
    int best = -1;
    float bestWay = std::numeric_limits<float>::max();
    for (size_t i = 0; i < items.size(); ++i) {
        if (!fits[i]) continue;
        const float candidate = way(i);
        if (candidate < bestWay) {
            bestWay = candidate;
            best = static_cast<int>(i);
        }
    }
    if (best < 0) return smallest;
    const bool currentFits = current >= 0 && current < static_cast<int>(items.size()) && fits[static_cast<size_t>(current)];
    if (currentFits && way(static_cast<size_t>(current)) < bestWay + Stickiness) return current;
    return best;
}

}  // namespace game
