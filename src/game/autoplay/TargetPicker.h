#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace game {

// What the built-in player knows of one item on the floor.
struct ItemView {
    glm::vec2 position;     // world x and z
    float footprintRadius;  // half its widest horizontal extent
};

// How the player judges its route (see AutoplaySkill).
struct RouteJudgement {
    float fitMargin = 0.92f;  // share of the opening's radius it believes an item may span and still fit
    float lookAhead = 0.0f;   // weight of the way on from a candidate to the nearest other item that fits
};

// The built-in player's choice of what to swallow next: the item that fits (as it judges) with the shortest
// way there, plus, weighed by lookAhead, the way on to the next one; preferring the current target while it is
// still there so the hole does not dither between two. When nothing fits yet, the smallest item, so the hole
// keeps eating its way towards growing.
class TargetPicker {
public:
    static constexpr float Stickiness = 1.5f;  // world units another item's way must be shorter to switch

    // Index into items of the item to go for, or -1 when there are none.
    static int Pick(glm::vec2 hole, float holeRadius, const std::vector<ItemView>& items, int current,
                    const RouteJudgement& judgement = {});
};

}  // namespace game
