#pragma once

#include "engine/scene/World.h"

namespace game {

// The continue offer of a lost level, centred on the HUD: a cream card with "+ 20 seconds" over a large mint
// revive button (a clock with a rising arrow; a ring and "loading ad" while no ad is ready) and a quieter
// give-up button below the card, all above the banner ad's strip. Built inactive: TimeUpUI opens it.
class ContinueOfferBuilder {
public:
    static constexpr glm::vec2 CardSize{760.0f, 620.0f};   // reference units
    static constexpr float CardY = -60.0f;                  // reference units from the screen's centre
    static constexpr glm::vec2 ReviveSize{520.0f, 190.0f};  // reference units
    static constexpr glm::vec2 GiveUpSize{420.0f, 120.0f};  // reference units

    // Returns the panel, for TimeUpUI::continueUI.
    static engine::GameObject& Build(engine::World& world, engine::Transform& hud);
};

}  // namespace game
