/*
 * Parses arbitrary bytes as an item catalog and aborts if an accepted one holds a kind that breaks
 * the rules below. A refused input counts as a pass.
 */
#include <cmath>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const auto catalog = game::ItemCatalog::Parse(fuzz::Text(data, size), "items.json");
    if (!catalog) return 0;
    for (const game::ItemKind& kind : catalog->Kinds()) {
        fuzz::Require(!kind.id.empty() && !kind.parts.empty());
        // Both tests are needed: infinity is above 0, and a finite mass may still be 0 or
        // negative.
        fuzz::Require(std::isfinite(kind.mass) && kind.mass > 0.0f);
        fuzz::Require(kind.settings.Point() > 0 && std::isfinite(kind.settings.CenterOfMass()));
        for (const game::ItemPart& part : kind.parts)
            for (int axis = 0; axis < 3; ++axis)
                fuzz::Require(std::isfinite(part.center[axis]) && part.size[axis] > 0.0f &&
                              std::isfinite(part.size[axis]) && std::isfinite(part.rotationDegrees[axis]));
    }
    return 0;
}
