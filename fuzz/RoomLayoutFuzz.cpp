/*
 * Parses arbitrary bytes as a room and checks that accepted targets name catalog items and that
 * the part total stays within the limit.
 */
#include "FuzzSupport.h"
#include "game/content/RoomLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const game::ItemCatalog& catalog = fuzz::Catalog();
    const auto room = game::RoomLayout::Parse(fuzz::Text(data, size), "room.json", catalog);
    if (!room) return 0;
    std::size_t parts = 0;
    for (const game::RoomPiece& piece : room->shell) parts += piece.parts.size();
    for (const game::RoomTarget& target : room->targets) {
        fuzz::Require(catalog.Find(target.item) != nullptr);
        // The limit covers the whole room: shell, finished and broken looks, and loose pieces add
        // up together.
        parts += target.finished.parts.size() + target.broken.parts.size();
        for (const game::RoomPiece& piece : target.pieces) parts += piece.parts.size();
    }
    fuzz::Require(parts <= game::RoomLayout::MaxParts);
    return 0;
}
