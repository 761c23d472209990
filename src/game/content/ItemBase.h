#pragma once

#include "game/core/MyEnums.h"

namespace game {

// The settings one kind of item shares with every item of that kind: authored data, read-only at run time.
class ItemBase {
public:
    ItemBase() = default;
    ItemBase(float centerOfMass, int point, ItemSize size) : centerOfMass(centerOfMass), point(point), size(size) {}

    // Height of the centre of mass above the item's pivot (its bottom centre), in the item's local units.
    float CenterOfMass() const { return centerOfMass; }
    // Points, and coins, the item is worth when collected.
    int Point() const { return point; }
    ItemSize Size() const { return size; }

private:
    float centerOfMass = 0.0f;
    int point = 0;
    ItemSize size = ItemSize::Small;
};

}  // namespace game
