#pragma once

#include "engine/scene/Component.h"
#include "game/hole/ItemBase.h"

namespace game {

// A swallowable item of the hole scene. The layout counts it for the score goal and the makeover tallies
// through its kind settings.
class Item : public engine::Component {
public:
    explicit Item(const game::ItemBase& itemBase) : itemBase(itemBase) {}

    const game::ItemBase& ItemBase() const { return itemBase; }

private:
    game::ItemBase itemBase;
};

}  // namespace game
