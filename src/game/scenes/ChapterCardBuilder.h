#pragma once

#include "engine/scene/World.h"

namespace game {

// The chapter card under the top row, centred and clear of the settings gear: a cream pill with the
// chapter's number over the room's name (ChapterCard.h). Nothing on it takes presses.
class ChapterCardBuilder {
public:
    static constexpr float CardY = -330.0f;             // reference units from the top to the card's centre
    static constexpr glm::vec2 CardSize{620.0f, 190.0f};  // reference units

    static void Build(engine::World& world, engine::Transform& hud);
};

}  // namespace game
