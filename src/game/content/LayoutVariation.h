#pragma once

#include <cstdint>

#include "game/content/LevelLayout.h"

namespace game {

// A repeated chapter's layout made to feel new: on every other round the whole room is mirrored (items, their
// turns and the rugs), and on every round a seeded half of the items stand turned about, which keeps each
// footprint where it was, so nothing starts inside a neighbour.
class LayoutVariation {
public:
    static LevelLayout Vary(LevelLayout layout, int round, std::uint32_t seed);
};

}  // namespace game
