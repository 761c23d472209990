#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/content/LevelLayout.h"
#include "game/content/RoomLayout.h"
#include "game/core/MyDataValues.h"

namespace game {

class ItemCatalog;

// One chapter after the first: a room of its own, made over across one level cycle. Its files sit in one
// folder under assets/: layout_1.json to layout_4.json (the hole levels, each with its hole-scene room) and
// room.json (the makeover room, with a target for every applied level and size its layouts use).
struct Chapter {
    std::string name;  // the room's name, shown on the chapter card
    std::filesystem::path folder;                                                // where its files are
    std::array<std::optional<LevelLayout>, MyDataValues::MaxLevel + 1> layouts;  // by applied level; 0 unused
    std::optional<RoomLayout> room;
    // Why the chapter cannot be played (its file and the reason), empty when it can.
    std::string problem;

    bool Usable() const { return problem.empty(); }
    // The file of the layout for an applied level, 1 to MaxLevel.
    std::filesystem::path LayoutFile(int level) const;
};

// The chapters listed in assets/chapters.json, in play order:
//   {"chapters": [{"name": "Kitchen", "folder": "chapters/kitchen"}, ...]}
// The list is read by the rules of every content file (bounded in size, a bad member costing only what holds
// it, so a bad entry costs only its chapter) and its first MaxChapters entries are used, the rest skipped with
// one line. Every chapter's file is read with the loaders the first chapter's files use, and only from inside
// the list's own folder (links followed). A chapter whose files are missing, unusable or outside is reported
// once, with the file and the reason, and kept with its problem so that play skips it.
class ChapterList {
public:
    // Far more than the game ships; a start that loads more would keep the player waiting.
    static constexpr std::size_t MaxChapters = 100;

    static std::vector<Chapter> LoadFile(const std::filesystem::path& index, const ItemCatalog& catalog);
    static std::filesystem::path DefaultPath();
    // Checks that a loaded chapter can be played; the problem names the file at fault.
    static std::string Problem(const Chapter& chapter, const std::filesystem::path& folder,
                               const ItemCatalog& catalog);
};

}  // namespace game
