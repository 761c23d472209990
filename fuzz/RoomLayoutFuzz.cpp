#include "FuzzSupport.h"
#include "game/content/RoomLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const game::ItemCatalog& catalog = fuzz::Catalog();
    const auto room = game::RoomLayout::Parse(fuzz::Text(data, size), "room.json", catalog);
    if (!room) return 0;
    for (const game::RoomTarget& target : room->targets) fuzz::Require(catalog.Find(target.item) != nullptr);
    return 0;
}
