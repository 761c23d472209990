#pragma once

#include <vector>

#include "engine/scene/World.h"

namespace game {

// Places the level's items when the save data has been loaded: the layout of the applied level (index 0 the
// first tutorial level, 1 to 4 the cycle), counted per size class for the makeover room, then announced with
// HoleBackendEvents.LayoutLoad so the score goal is set and every item is put on the solid floor.
// An applied level without a layout, or whose layout has no usable items, logs an error and places nothing;
// PointsSystem then declares the level won on its first frame, so broken content never leaves a level that
// cannot end.
class LayoutSystem : public engine::Component {
public:
    explicit LayoutSystem(std::vector<engine::Template> layouts) : layouts(std::move(layouts)) {}

protected:
    void OnEnable() override;

private:
    void LoadLayout();
    engine::GameObject* InstantiateLayout(int index);

    std::vector<engine::Template> layouts;  // empty entries are layouts that failed to load
};

}  // namespace game
