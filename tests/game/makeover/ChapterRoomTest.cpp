#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <map>
#include <vector>

#include "game/content/GameContent.h"
#include "game/core/MyStaticMethods.h"
#include "game/makeover/SingleFurniture.h"
#include "game/makeover/MakeoverSceneFixture.h"

namespace {

using testing_support::MakeoverSceneFixture;
using testing_support::Tallies;

// Level 8 is the last of chapter 1: its room is the one completed, won (the save already on level 9, the
// next chapter's) or lost. Level 9 opens chapter 2, whose room starts from bare walls: only the first level's
// targets stand, and they are still to be built.
TEST(ChapterRoomTest, TheLastLevelCompletesItsChaptersRoomAndTheNextLevelStartsTheNextRoomBare) {
    const auto& content = game::GameContent::Get();
    ASSERT_GE(content.chapters.size(), 2u);
    for (const auto& [level, won] : {std::pair{8, true}, std::pair{8, false}, std::pair{9, true}}) {
        SCOPED_TRACE(testing::Message() << level << (won ? " won" : " lost"));
        const int applied = game::MyStaticMethods::GetAppliedLevel(level);
        const game::RoomLayout& room = *content.chapters[static_cast<size_t>(level == 8 ? 0 : 1)].room;
        ASSERT_EQ(content.RoomFor(level), &room);
        Tallies tallies;
        tallies.level = level;
        tallies.won = won;
        tallies.max = tallies.count = {1, 1, 1, 1};
        MakeoverSceneFixture scene(tallies);
        std::map<const game::RoomTarget*, engine::GameObject*> objects;
        for (const game::RoomTarget& target : room.targets) {
            objects[&target] = scene.World().FindObjectByName(target.name);
            ASSERT_NE(objects[&target], nullptr) << target.name;
        }
        scene.test.StepFrames(1);
        for (const auto& [target, object] : objects) {
            SCOPED_TRACE(target->name);
            EXPECT_EQ(object->ActiveInHierarchy(), target->level <= applied);
            if (target->level > applied || target->kind != game::TargetKind::Single) continue;
            EXPECT_EQ(object->GetComponent<game::SingleFurniture>()->furniture->ActiveSelf(), target->level < applied);
        }
    }
}

// Pieces set on a host (books on a shelf, pans on a stove, cushions on a sofa) stand on one of its box tops,
// inside its edges, in every room shipped: a target that shares its host's place and turn, whose pieces do
// not stand on the floor.
TEST(ChapterRoomTest, PiecesOnAHostStandOnItsTopsInsideTheirEdges) {
    struct Top {
        float y, x0, x1, z0, z1;
    };
    const auto& content = game::GameContent::Get();
    std::vector<const game::RoomLayout*> rooms{&*content.room};
    for (const game::Chapter& chapter : content.chapters) rooms.push_back(&*chapter.room);
    int checked = 0;
    for (const game::RoomLayout* room : rooms) {
        for (const game::RoomTarget& host : room->targets) {
            if (host.kind != game::TargetKind::Single) continue;
            std::vector<Top> tops;
            for (const game::ItemPart& part : host.finished.parts)
                if (part.shape == game::PartShape::Box && glm::length(part.rotationDegrees) < 1.0f)
                    tops.push_back({part.center.y + part.size.y / 2, part.center.x - part.size.x / 2,
                                    part.center.x + part.size.x / 2, part.center.z - part.size.z / 2,
                                    part.center.z + part.size.z / 2});
            for (const game::RoomTarget& guest : room->targets) {
                if (&guest == &host || guest.placement.position != host.placement.position ||
                    guest.placement.rotationDegrees != host.placement.rotationDegrees)
                    continue;
                std::vector<game::RoomPiece> standing = guest.pieces;
                if (guest.kind == game::TargetKind::Single) standing.push_back(guest.finished);
                for (const game::RoomPiece& piece : standing) {
                    float bottom = 1e9f, x0 = 1e9f, x1 = -1e9f, z0 = 1e9f, z1 = -1e9f;
                    for (const game::ItemPart& part : piece.parts) {
                        const glm::vec3 low = piece.position + part.center - part.size * 0.5f;
                        const glm::vec3 high = piece.position + part.center + part.size * 0.5f;
                        bottom = std::min(bottom, low.y);
                        x0 = std::min(x0, low.x), x1 = std::max(x1, high.x);
                        z0 = std::min(z0, low.z), z1 = std::max(z1, high.z);
                    }
                    if (piece.parts.empty() || bottom < 0.05f) continue;  // on the floor, not on the host
                    SCOPED_TRACE(guest.name + " on " + host.name);
                    ++checked;
                    const float centreX = (x0 + x1) / 2, centreZ = (z0 + z1) / 2, margin = 0.05f;
                    const bool onATop = std::any_of(tops.begin(), tops.end(), [&](const Top& top) {
                        return std::abs(top.y - bottom) < 0.02f && centreX > top.x0 && centreX < top.x1 &&
                               centreZ > top.z0 && centreZ < top.z1 && x0 > top.x0 - margin && x1 < top.x1 + margin &&
                               z0 > top.z0 - margin && z1 < top.z1 + margin;
                    });
                    EXPECT_TRUE(onATop) << "a piece spanning x " << x0 << " to " << x1 << ", z " << z0 << " to " << z1
                                        << " from y " << bottom;
                }
            }
        }
    }
    EXPECT_GT(checked, 20);
}

}  // namespace
