#include <gtest/gtest.h>

#include <array>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "game/content/GameContent.h"
#include "game/content/RoomLayout.h"
#include "game/makeover/MakeoverHole.h"

namespace {

// A piece's outline on the floor: its parts' extent about its pivot, turned and placed as the room stands it.
struct Outline {
    std::string name;
    std::array<glm::vec2, 4> corners;
};

Outline OutlineOf(const game::RoomTarget& target) {
    glm::vec2 low(1e9f), high(-1e9f);
    for (const game::ItemPart& part : target.finished.parts) {
        low = glm::min(low, glm::vec2(part.center.x, part.center.z) - glm::vec2(part.size.x, part.size.z) * 0.5f);
        high = glm::max(high, glm::vec2(part.center.x, part.center.z) + glm::vec2(part.size.x, part.size.z) * 0.5f);
    }
    const float turn = glm::radians(target.placement.rotationDegrees);
    const float c = std::cos(turn), s = std::sin(turn);
    const glm::vec2 at(target.placement.position.x, target.placement.position.z);
    Outline outline{target.name, {}};
    const std::array<glm::vec2, 4> local{low, {high.x, low.y}, high, {low.x, high.y}};
    for (size_t i = 0; i < 4; ++i)
        outline.corners[i] = at + glm::vec2(local[i].x * c + local[i].y * s, -local[i].x * s + local[i].y * c);
    return outline;
}

// Separating axes of two convex quads: they overlap by more than `slack` on every edge normal of both.
bool Overlap(const Outline& a, const Outline& b, float slack) {
    for (const Outline* shape : {&a, &b})
        for (size_t i = 0; i < 4; ++i) {
            const glm::vec2 edge = shape->corners[(i + 1) % 4] - shape->corners[i];
            const glm::vec2 axis = glm::normalize(glm::vec2(-edge.y, edge.x));
            float a0 = 1e9f, a1 = -1e9f, b0 = 1e9f, b1 = -1e9f;
            for (const glm::vec2 p : a.corners) a0 = std::min(a0, glm::dot(p, axis)), a1 = std::max(a1, glm::dot(p, axis));
            for (const glm::vec2 p : b.corners) b0 = std::min(b0, glm::dot(p, axis)), b1 = std::max(b1, glm::dot(p, axis));
            if (a1 - b0 <= slack || b1 - a0 <= slack) return false;
        }
    return true;
}

// In every shipped makeover room the pieces that stand on the floor stand apart: none inside another, and none
// over the pit the items rise from. (Pieces set on a host share its place and stand on it, not beside it.)
TEST(RoomPlacementTest, FloorPiecesOfEveryShippedRoomStandApartAndClearOfThePit) {
    const auto& content = game::GameContent::Get();
    std::vector<const game::RoomLayout*> rooms{&*content.room};
    for (const game::Chapter& chapter : content.chapters) rooms.push_back(&*chapter.room);
    for (size_t r = 0; r < rooms.size(); ++r) {
        SCOPED_TRACE("room " + std::to_string(r));
        const game::RoomLayout& room = *rooms[r];
        std::vector<Outline> standing;
        std::vector<glm::vec3> taken;
        for (const game::RoomTarget& target : room.targets) {
            if (target.kind != game::TargetKind::Single || target.placement.position.y != 0.0f) continue;
            bool onHost = false;
            for (const glm::vec3& place : taken) onHost |= glm::length(place - target.placement.position) < 1e-3f;
            taken.push_back(target.placement.position);
            if (!onHost) standing.push_back(OutlineOf(target));
        }
        ASSERT_GE(standing.size(), 6u);
        const float pit = game::MakeoverHole::RimDiameter * 0.5f * room.holeScale;
        const glm::vec2 hole(room.holePosition.x, room.holePosition.z);
        Outline pitOutline{"pit", {hole + glm::vec2(-pit, -pit), hole + glm::vec2(pit, -pit),
                                   hole + glm::vec2(pit, pit), hole + glm::vec2(-pit, pit)}};
        for (size_t i = 0; i < standing.size(); ++i) {
            EXPECT_FALSE(Overlap(standing[i], pitOutline, 0.3f)) << standing[i].name;
            for (size_t j = i + 1; j < standing.size(); ++j)
                EXPECT_FALSE(Overlap(standing[i], standing[j], 0.05f)) << standing[i].name << " and " << standing[j].name;
        }
    }
}

}  // namespace
