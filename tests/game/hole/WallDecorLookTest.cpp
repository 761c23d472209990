#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/hole/RoomLook.h"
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

}  // namespace
