#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace game {

// What the built-in player knows of one item on the floor.
struct ItemView {
    glm::vec2 position;     // world x and z
    float footprintRadius;  // half its widest horizontal extent
    float detour = 1.0f;    // how far the player judges it to be, as a factor on its distance
};

// The built-in player's choice of what to swallow next: the nearest item (as it judges distances) it judges the
// opening can take whole,
// preferring the current target while it is still there so the hole does not dither between two.
// When nothing fits yet, the smallest item, so the hole keeps eating its way towards growing.
class TargetPicker {
public:
    static constexpr float Stickiness = 1.5f;  // world units another item must be nearer to switch targets

    // Index into items of the item to go for, or -1 when there are none. fitMargin: the share of the opening's
    // radius the player believes an item may span and still fit.
    static int Pick(glm::vec2 hole, float holeRadius, const std::vector<ItemView>& items, int current,
                    float fitMargin);
};

}  // namespace game
