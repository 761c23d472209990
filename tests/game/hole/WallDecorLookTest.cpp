#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/content/GameContent.h"
#include "game/hole/RoomLook.h"
#include "game/hole/RoomWalls.h"
#include "game/hole/WallDecorLook.h"
#include "game/look/Palette.h"

namespace {

using game::WallDecor;

WallDecor Hung(WallDecor::Kind kind, WallDecor::Wall wall, float along) {
    WallDecor decor;
    decor.kind = kind;
    decor.wall = wall;
    decor.along = along;
    decor.height = 1.7f;
    decor.size = {2.6f, 1.4f};
    decor.color = game::Palette::Sky;
    return decor;
}

// Every part of every kind, on every wall and at both ends of it, stands on that wall's inner face: inside the
// room, touching the wall, never reaching past a shelf's depth into the room, and within the wall's run.
TEST(WallDecorLookTest, EveryPieceHangsOnItsOwnWallInsideTheRoom) {
    game::RoomBounds bounds;
    bounds.halfWidth = 9.0f;
    bounds.front = 20.0f;
    constexpr float Reach = game::WallDecorLook::ShelfDepth * 2.0f + 0.01f, Touch = 0.001f;
    engine::World world;
    auto& out = world.CreateObject("Decor").AddComponent<engine::MeshRenderer>();
    for (auto kind : {WallDecor::Kind::Window, WallDecor::Kind::Picture, WallDecor::Kind::Shelf})
        for (auto wall : {WallDecor::Wall::Far, WallDecor::Wall::Left, WallDecor::Wall::Right})
            for (float along : {0.2f, 0.8f}) {
                SCOPED_TRACE(testing::Message() << static_cast<int>(kind) << " on " << static_cast<int>(wall) << " at " << along);
                game::WallDecorLook::Build({Hung(kind, wall, along)}, bounds, out);
                ASSERT_FALSE(out.Parts().empty());
                float nearest = 1e9f;  // of the parts' wall-side faces, the distance from the wall
                for (const engine::MeshPart& part : out.Parts()) {
                    const glm::vec3 low = part.offset - part.scale * 0.5f, high = part.offset + part.scale * 0.5f;
                    EXPECT_GT(low.y, 0.0f);
                    if (wall == WallDecor::Wall::Far) {
                        EXPECT_LE(high.z, bounds.front + Touch);
                        EXPECT_GE(low.z, bounds.front - Reach);
                        EXPECT_GE(low.x, -bounds.halfWidth);
                        EXPECT_LE(high.x, bounds.halfWidth);
                        nearest = std::min(nearest, bounds.front - high.z);
                    } else {
                        const float side = wall == WallDecor::Wall::Left ? -1.0f : 1.0f;
                        const float inner = side * bounds.halfWidth;
                        const float wallSide = side < 0 ? low.x : high.x, roomSide = side < 0 ? high.x : low.x;
                        EXPECT_GE(side * (inner - wallSide), -Touch);
                        EXPECT_LE(side * (inner - roomSide), Reach);
                        EXPECT_GT(low.z, 0.0f);
                        EXPECT_LT(high.z, bounds.front);
                        nearest = std::min(nearest, side * (inner - wallSide));
                    }
                }
                EXPECT_NEAR(nearest, 0.0f, Touch);
            }
}

// The parts of the walls' own windows and doorway (shorter along the wall than a window with its sill and a
// margin: the skirting, dado and rails run the whole wall) that stand out from a wall's inner face where a piece
// of decor hangs, and any piece hung in the doorway.
std::vector<std::string> WallPartsOnDecor(const game::Room& room) {
    engine::World world;
    auto& walls = world.CreateObject("Walls").AddComponent<engine::MeshRenderer>();
    game::RoomWalls::Build(room, walls);
    constexpr float Proud = 0.005f, Reach = 1.0f;
    constexpr float WindowLength = game::RoomWalls::WindowSize.x + 2.0f;
    const game::RoomBounds& bounds = room.bounds;
    std::vector<std::string> found;
    const float door = game::RoomWalls::DoorX(room), doorHalf = game::RoomWalls::DoorSize.x * 0.5f;
    const game::WallDecorLook::WallSpan doorway{WallDecor::Wall::Far, {door - doorHalf, door + doorHalf},
                                                {0.0f, game::RoomWalls::DoorSize.y}};
    for (const WallDecor& decor : room.style.decor) {
        const game::WallDecorLook::WallSpan span = game::WallDecorLook::SpanOf(decor, bounds);
        if (span.Overlaps(doorway)) found.push_back("decor at " + std::to_string(decor.along) + " in the doorway");
        for (const engine::MeshPart& part : walls.Parts()) {
            const glm::vec3 low = part.offset - part.scale * 0.5f, high = part.offset + part.scale * 0.5f;
            game::WallDecorLook::WallSpan on{decor.wall, {low.z, high.z}, {low.y, high.y}};
            bool out = false;
            const float inner = bounds.halfWidth;
            switch (decor.wall) {
                case WallDecor::Wall::Far:
                    on.along = {low.x, high.x};
                    out = low.z < bounds.front - Proud && high.z > bounds.front - Reach;
                    break;
                case WallDecor::Wall::Left: out = high.x > -inner + Proud && low.x < -inner + Reach; break;
                case WallDecor::Wall::Right: out = low.x < inner - Proud && high.x > inner - Reach; break;
            }
            if (out && on.along.y - on.along.x < WindowLength && span.Overlaps(on))
                found.push_back(testing::PrintToString(part.offset) + " over decor at " + std::to_string(decor.along));
        }
    }
    return found;
}

// A room's decor hung where the walls would put their own windows (on the far wall's middle one, the left wall's
// nearest and the right wall's second) keeps those places: no built-in window frame, pane or sill stands on it.
// The same holds in every shipped layout's room.
TEST(WallDecorLookTest, TheWallsOwnWindowsLeaveThePlacesTheDecorTakes) {
    game::Room room;
    room.bounds.halfWidth = 20.0f;
    room.bounds.front = 30.0f;
    const float nearestSide = room.bounds.front - game::RoomWalls::WindowSpacing * 0.75f;
    WallDecor far = Hung(WallDecor::Kind::Window, WallDecor::Wall::Far, 0.5f);
    WallDecor left = Hung(WallDecor::Kind::Picture, WallDecor::Wall::Left, nearestSide / room.bounds.front);
    WallDecor right = Hung(WallDecor::Kind::Shelf, WallDecor::Wall::Right,
                           (nearestSide - game::RoomWalls::WindowSpacing) / room.bounds.front);
    for (WallDecor* decor : {&far, &left, &right}) decor->height = 3.0f;
    room.style.decor = {far, left, right};
    EXPECT_EQ(WallPartsOnDecor(room), std::vector<std::string>{});

    const auto& content = game::GameContent::Get();
    std::vector<const game::LevelLayout*> layouts;
    for (const auto& layout : content.layouts) layouts.push_back(&*layout);
    for (const game::Chapter& chapter : content.chapters)
        for (size_t level = 1; level < chapter.layouts.size(); ++level) layouts.push_back(&*chapter.layouts[level]);
    for (const game::LevelLayout* layout : layouts) {
        SCOPED_TRACE(layout->name);
        game::Room shipped{layout->room, game::RoomBounds::Around(*layout)};
        EXPECT_EQ(WallPartsOnDecor(shipped), std::vector<std::string>{});
    }
}

}  // namespace
