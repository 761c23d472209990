#pragma once

#include "engine/scene/World.h"
#include "game/services/BannerStrip.h"

namespace game {

// The three upgrade buttons (timer, size, speed) in a row near the bottom of the hole scene's HUD, each a
// rounded pastel card with its icon on a cream badge, a "LVL n" label and a price pill with a coin, and the
// bobbing arrow while it is affordable. Build them after the joystick: later siblings lie over its
// screen-wide touch area, so a press on a button reaches the button and every other press the joystick.
class UpgradeButtonsBuilder {
public:
    static constexpr glm::vec2 ButtonSize{300.0f, 330.0f};  // reference units
    static constexpr float ButtonGap = 30.0f;               // reference units between neighbours
    static constexpr float BannerMargin = 40.0f;            // reference units between the banner and the cards
    // Reference units from the bottom to the centres: the cards stand clear of the banner strip.
    static constexpr float RowHeight = BannerStrip::Height + BannerMargin + ButtonSize.y * 0.5f;

    // The buttons and the timer upgrade's floating "+5s" over them.
    static void Build(engine::World& world, engine::Transform& hud);
    // The size and speed upgrades' bursts, rising from the hole.
    static void BuildParticles(engine::World& world, engine::Transform& hole);
};

}  // namespace game
