#pragma once

#include "engine/scene/World.h"

namespace game {

// The top row between the money pill and the reset button: a lilac badge with the level's number, and the
// level's progress bar (a cream pill holding a rounded fill, "COMPLETE!" over it once the goal is met) with
// the best-attempt marker, a down arrow over a tick, standing on the bar. The bar is a child of its own
// group, so its completion pulse scales it in place and the badge stays still.
class ProgressBarBuilder {
public:
    static constexpr float RowY = -100.0f;              // reference units from the top to the row's centre
    static constexpr glm::vec2 BarSize{396.0f, 52.0f};  // reference units of the fill's track
    static constexpr float BarX = 697.0f;               // reference units from the left to the bar's centre
    static constexpr float BadgeX = 416.0f;             // reference units from the left to the badge's centre

    static void Build(engine::World& world, engine::Transform& hud);
};

}  // namespace game
