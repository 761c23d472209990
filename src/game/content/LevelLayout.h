#pragma once

#include <cstddef>
#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/RoomStyle.h"

namespace game {

class ItemCatalog;

// Where one item stands at the start of a level: on the floor at (x, z), turned about the vertical axis.
struct ItemPlacement {
    std::string kind;
    glm::vec2 position{0.0f};  // world x and z
    float rotationDegrees = 0.0f;
    // The furniture group the content tool placed it with ("stove", "sofa"), for the content viewer's
    // labels; empty when the file names none. Play never reads it.
    std::string group;
};

// How hard a level is beyond its items: the file's optional "tuning" object, written by the content tool from
// the chapter's difficulty table. A member left out, or out of its range (reported), keeps its default.
struct LevelTuning {
    static constexpr float MinSeconds = 5.0f, MaxSeconds = 600.0f;
    static constexpr float MinFactor = 0.25f, MaxFactor = 4.0f;

    std::optional<float> seconds;  // the countdown without timer upgrades; none: the timer's own default
    float itemScale = 1.0f;        // every item's size, about its pivot
    float itemMass = 1.0f;         // every item's mass
};

// The arrangement of items of one level, as authored in assets/levels/layout_N.json.
struct LevelLayout {
    // Items of one layout: well beyond any level the game ships (40), yet a floor the physics steps in time.
    static constexpr std::size_t MaxItems = 1000;

    std::string name;
    std::vector<ItemPlacement> placements;
    RoomStyle room = RoomStyle::Default();  // from the file's optional "room" object
    LevelTuning tuning;

    // Reads a layout; unknown item kinds and bad entries are reported and skipped, and so is every entry
    // after the MaxItems-th usable one (one line). No layout when the file is unusable.
    static std::optional<LevelLayout> Parse(std::string_view text, const std::string& sourceName,
                                            const ItemCatalog& catalog);
    static std::optional<LevelLayout> LoadFile(const std::filesystem::path& file, const ItemCatalog& catalog);
    static std::filesystem::path DefaultPath(int index);
};

}  // namespace game
