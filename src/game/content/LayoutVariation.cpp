/*
 * Varies a layout by round and seed: odd rounds mirror it across x = 0, and hashed bits pick the
 * items turned by 180 degrees. The same input gives the same room every time.
 */
#include "game/content/LayoutVariation.h"

namespace game {
namespace {

// A small integer hash (the same on every platform and standard library, unlike the distributions).
std::uint32_t Mix(std::uint32_t value) {
    value ^= value >> 16;
    value *= 0x7feb352dU;
    value ^= value >> 15;
    value *= 0x846ca68bU;
    value ^= value >> 16;
    return value;
}

}  // namespace

LevelLayout LayoutVariation::Vary(LevelLayout layout, int round, std::uint32_t seed) {
    if (round <= 0) return layout;
    const bool mirrored = round % 2 == 1;
    std::uint32_t state = Mix(seed * 0x9e3779b9U + static_cast<std::uint32_t>(round));
    for (ItemPlacement& placement : layout.placements) {
        if (mirrored) {
            placement.position.x = -placement.position.x;
            // Mirroring reverses the turn as well: an item at x 2 turned 30 degrees moves to x -2
            // turned -30.
            placement.rotationDegrees = -placement.rotationDegrees;
        }
        // Advances once per item, so the turns depend on the order of the placements.
        state = Mix(state);
        if (state & 1U) placement.rotationDegrees += 180.0f;
    }
    if (mirrored) {
        engine::SurfacePattern& floor = layout.room.floorPattern;
        for (int rug = 0; rug < floor.rugCount; ++rug) floor.rugs[static_cast<size_t>(rug)].center.x *= -1.0f;
    }
    return layout;
}

}  // namespace game
