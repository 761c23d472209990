#pragma once

#include <array>
#include <glm/glm.hpp>

#include "game/content/RoomLayout.h"

namespace game {

// The world-space box around everything a makeover room can show: its shell, the hole and every target of
// every level, broken or built, so the framing does not jump as the room fills up.
struct RoomBox {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    std::array<glm::vec3, 8> Corners() const;

    static RoomBox Of(const RoomLayout& room);
};

}  // namespace game
