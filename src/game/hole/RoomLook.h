#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/content/RoomStyle.h"

namespace engine {
class MeshRenderer;
class PatternedSurface;
}  // namespace engine

namespace game {

struct LevelLayout;

// Where a room's walls stand: the side walls at x = -halfWidth and +halfWidth from z = back to the far wall at
// z = front. No near wall: the camera looks in from that side.
struct RoomBounds {
    // World units of floor past the outermost item: a grown hole swallows it with its rim clear of the walls.
    static constexpr float ItemMargin = 6.0f;
    static constexpr float MinHalfWidth = 8.0f;  // world units
    static constexpr float MinFront = 14.0f;     // world z
    // World z where the side walls and the patterned floor begin: past the nearest the camera of the largest
    // hole comes, so the open side of the room is never seen.
    static constexpr float Back = -75.0f;

    float halfWidth = MinHalfWidth;
    float front = MinFront;
    float back = Back;

    // Around every item of the layout, with room to steer the hole between the items and the walls.
    static RoomBounds Around(const LevelLayout& layout);
};

struct Room {
    RoomStyle style = RoomStyle::Default();
    RoomBounds bounds;
};

// Dresses the hole scene's room for the level being played: once the save is loaded it picks the room of the
// saved level's layout (in its chapter, for its applied level) and colours and patterns the floor, and builds the walls and skirting where that
// room's bounds put them. Until then, and for a level without a layout, the default room stands.
class RoomLook : public engine::Component {
public:
    struct Parts {
        engine::MeshRenderer* floor;
        engine::PatternedSurface* floorPattern;
        engine::MeshRenderer* walls;  // every part is one box of the walls (RoomWalls)
        engine::MeshRenderer* decor = nullptr;  // the walls' windows, pictures and shelves (WallDecorLook)
    };

    using RoomSource = std::function<Room(int savedLevel)>;

    RoomLook(RoomSource source, Parts parts);
    // One chapter: rooms[i] is the room of applied level i.
    RoomLook(std::vector<Room> rooms, Parts parts);

    const Room& Shown() const { return shown; }

protected:
    void OnEnable() override;

private:
    void ShowLevelRoom();
    void Show(const Room& room);

    RoomSource source;
    Parts parts;
    Room shown;
};

}  // namespace game
