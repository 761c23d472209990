/*
 * Parses arbitrary bytes as a level layout against the game's real catalog, and checks the item
 * limit, known kinds and finite placements of whatever is accepted.
 */
#include <cmath>

#include "FuzzSupport.h"
#include "game/content/LevelLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Loaded on the first input and then reused; loading also silences the console log.
    const game::ItemCatalog& catalog = fuzz::Catalog();
    const auto layout = game::LevelLayout::Parse(fuzz::Text(data, size), "layout.json", catalog);
    if (!layout) return 0;
    fuzz::Require(layout->placements.size() <= game::LevelLayout::MaxItems);
    for (const game::ItemPlacement& placement : layout->placements) {
        fuzz::Require(catalog.Find(placement.kind) != nullptr);
        fuzz::Require(std::isfinite(placement.position.x) && std::isfinite(placement.position.y) &&
                      std::isfinite(placement.rotationDegrees));
    }
    return 0;
}
