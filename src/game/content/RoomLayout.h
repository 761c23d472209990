#pragma once

#include <cstddef>
#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/ItemCatalog.h"
#include "game/core/MyEnums.h"

namespace game {

// A group of primitives placed in the room: the same parts (shape, centre, size, rotation, colour) that items
// are built from, so the room and what the hole swallowed speak one visual language.
struct RoomPiece {
    glm::vec3 position{0.0f};  // world position of the piece's pivot (inside a target: relative to the target)
    float rotationDegrees = 0.0f;  // about the vertical axis
    std::vector<ItemPart> parts;   // relative to the pivot
};

enum class TargetKind { Single, Multiple };

// One furniture target: built in the applied level `level` from the items of size `size`.
struct RoomTarget {
    std::string name;
    int level = 0;  // applied level, 0 to MyDataValues::MaxLevel
    ItemSize size = ItemSize::Small;
    TargetKind kind = TargetKind::Single;
    std::string item;  // item kind whose look flies into the target
    RoomPiece placement;  // position and turn of the whole target; no parts of its own
    RoomPiece finished;   // Single: the rebuilt piece
    RoomPiece broken;     // Single: the broken piece, darkened by the furniture itself
    std::vector<RoomPiece> pieces;  // Multiple: placed one after another, in build order
};

struct RoomView {
    glm::vec3 cameraPosition{0.0f, 10.0f, -10.0f};
    glm::vec3 lookAt{0.0f};
    float fieldOfView = 50.0f;  // degrees, vertical
};

// The makeover room of assets/room.json: its shell (floor, walls, window), what lies around it (the walls above
// it, the floor running on, the rooms beside), the hole items rise from, the camera and light, and its furniture
// targets, one per (applied level, size). Numbers must be finite and
// within range (sizes above 0 and at most MaxExtent, positions within MaxExtent of the origin); a file that
// cannot be used is reported with its name and reason and yields no room, a bad target is reported and
// skipped, and a second target for the same level and size is reported and skipped. The room holds at most
// MaxParts parts: pieces and targets beyond them are skipped, with one line.
struct RoomLayout {
    static constexpr float MaxExtent = 100.0f;  // world units
    // Parts of shell, surroundings and targets together: the rooms the game ships have 600 to 1,000, boxes of the
    // shared batch that cost triangles, not draw calls.
    static constexpr size_t MaxParts = 1500;

    std::vector<RoomPiece> shell;
    // Drawn like the shell but left out of the camera's framing (RoomBox): what the camera may cut at the screen's
    // edges, so a tall or wide screen shows more of the place instead of the sky.
    std::vector<RoomPiece> surroundings;
    glm::vec3 holePosition{0.0f};
    float holeScale = 1.0f;
    RoomView view;
    glm::vec3 lightDirection{-0.35f, -1.0f, 0.45f};
    std::vector<RoomTarget> targets;

    const RoomTarget* Find(int level, ItemSize size) const;

    // The room shown when the room's file cannot be used: floor and walls, the hole, the camera, and no
    // furniture, so the makeover scene has nothing to build and goes on to the next hole level.
    static RoomLayout Plain();

    static std::optional<RoomLayout> Parse(std::string_view text, const std::string& sourceName,
                                           const ItemCatalog& catalog);
    static std::optional<RoomLayout> LoadFile(const std::filesystem::path& file, const ItemCatalog& catalog);
    static std::filesystem::path DefaultPath();
};

}  // namespace game
