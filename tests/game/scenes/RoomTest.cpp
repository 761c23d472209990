#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/FrameBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PatternedSurface.h"
#include "game/content/GameContent.h"
#include "game/hole/CutFloor.h"
#include "game/hole/CutFloorLook.h"
#include "game/hole/HoleSceneFixture.h"
#include "game/hole/RoomLook.h"

namespace {

float Area(const std::vector<glm::vec2>& polygon) {
    float twice = 0.0f;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) * 0.5f;
}

bool InsideConvex(const std::vector<glm::vec2>& polygon, glm::vec2 point) {
    bool positive = false, negative = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const float side = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
        positive |= side > 0.0f;
        negative |= side < 0.0f;
    }
    return !(positive && negative);
}

// The pattern is drawn on the very mesh the floor is cut into: after the hole has moved and grown, the patterned
// floor covers the floor's outline less the opening, to the float, and nothing of it lies in the opening.
TEST(RoomTest, FloorPatternCoversTheCutFloorExactlyOpeningIncluded) {
    testing_support::HoleSceneFixture scene({});
    scene.Hole().GetTransform().SetLocalScale(glm::vec3(1.7f));
    scene.Press();
    scene.Drag({40.0f, 60.0f});
    scene.StepSeconds(0.8f);

    const auto* pattern = scene.World().FindObjectOfType<engine::PatternedSurface>();
    ASSERT_NE(pattern, nullptr);
    ASSERT_NE(pattern->pattern.kind, engine::PatternKind::None);
    ASSERT_EQ(pattern->GetGameObject().GetComponent<engine::MeshRenderer>()->Parts().size(), 1u);
    const auto* cut = scene.World().FindObjectOfType<game::CutFloor>();
    ASSERT_NE(cut, nullptr);
    const std::vector<glm::vec2> outline = cut->floorOutline;
    const std::vector<glm::vec2> opening = cut->Opening();
    ASSERT_GT(Area(opening), 3.0f * 2.5f) << "the opening has grown with the hole";

    // The look draws the cut floor's own mesh (without a renderer it is not rebuilt, so read the mesh itself).
    ASSERT_NE(pattern->GetGameObject().GetComponent<game::CutFloorLook>(), nullptr);
    float covered = 0.0f;
    int inOpening = 0;
    const engine::TriangleMesh& mesh = cut->Mesh();
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const glm::vec2 a{mesh.vertices[mesh.indices[i]]}, b{mesh.vertices[mesh.indices[i + 1]]},
            c{mesh.vertices[mesh.indices[i + 2]]};
        covered += Area({a, b, c});
        inOpening += InsideConvex(opening, (a + b + c) / 3.0f);
    }
    EXPECT_NEAR(covered, Area(outline) - Area(opening), 1e-4f * Area(outline));
    EXPECT_EQ(inOpening, 0) << "triangles of the patterned floor inside the opening";

    // The whole patterned floor is one instance of one mesh, whatever its pattern: one draw call.
    engine::FrameDrawLists lists;
    engine::FrameBuilder().Build(scene.World(), {540, 960}, {}, lists);
    ASSERT_EQ(lists.patternedCount, 1u);
    ASSERT_EQ(lists.patterned[0].batches.Batches().size(), 1u);
    EXPECT_EQ(lists.patterned[0].batches.InstanceCount(), 1u);
}

// Each level's room is the one its layout names, with walls outside every item of that layout.
TEST(RoomTest, EachLevelShowsItsLayoutsRoomWithWallsAroundItsItems) {
    const game::GameContent& content = game::GameContent::Get();
    for (int level : {1, 2, 3, 4}) {
        SCOPED_TRACE("level " + std::to_string(level));
        testing_support::HoleSceneFixture scene({}, level);
        const auto* room = scene.World().FindObjectOfType<game::RoomLook>();
        ASSERT_NE(room, nullptr);
        const game::LevelLayout& layout = *content.layouts[static_cast<size_t>(level)];
        const game::Room& shown = room->Shown();
        EXPECT_EQ(shown.style.floorPattern.kind, layout.room.floorPattern.kind);
        EXPECT_EQ(shown.style.wallColor, layout.room.wallColor);
        EXPECT_EQ(shown.style.floorPattern.rugCount, layout.room.floorPattern.rugCount);
        const auto* pattern = scene.World().FindObjectOfType<engine::PatternedSurface>();
        EXPECT_EQ(pattern->GetGameObject().GetComponent<engine::MeshRenderer>()->Parts()[0].material.color,
                  layout.room.floorColor);
        const auto* decor = scene.World().FindObjectByName("Wall decor");
        ASSERT_NE(decor, nullptr);
        EXPECT_FALSE(layout.room.decor.empty());
        EXPECT_GE(decor->GetComponent<engine::MeshRenderer>()->Parts().size(), layout.room.decor.size());
        for (const game::ItemPlacement& placement : layout.placements) {
            EXPECT_LT(std::abs(placement.position.x), shown.bounds.halfWidth - 2.0f) << placement.kind;
            EXPECT_LT(placement.position.y, shown.bounds.front - 2.0f) << placement.kind;
        }
    }
}

}  // namespace
