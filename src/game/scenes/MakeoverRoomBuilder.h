#pragma once

#include <vector>

#include "game/content/RoomLayout.h"

namespace engine {
class World;
}

namespace game {

class FurnitureBase;
class RoomFraming;

// The 3D half of the makeover scene, from the room's content: camera and light, the room's shell, the hole the
// items rise out of (MakeoverHole) and every furniture target with its pieces, item pool and sparkles.
class MakeoverRoomBuilder {
public:
    struct BuiltTarget {
        const RoomTarget* target;
        FurnitureBase* furniture;
    };

    // World units across the largest side of a fired item.
    static constexpr float FlyingItemSize = 0.6f;

    struct BuiltRoom {
        std::vector<BuiltTarget> targets;
        RoomFraming* framing;  // on the camera, around the whole room; its stage is the interface's to set
    };

    static BuiltRoom Build(engine::World& world, const RoomLayout& room);
};

}  // namespace game
