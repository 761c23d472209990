/*
 * Computes a box that encloses a whole room layout. Of walks the shell, the hole and the targets,
 * and feeds each piece to a Grower, which carries the corners of its parts through the part, piece
 * and target placements into world space and widens the box to include them. Corners later turns
 * the finished box back into eight points, using the same sign table.
 */
#include "game/makeover/RoomBox.h"

#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "game/makeover/MakeoverHole.h"

namespace game {
namespace {

// A position and a rotation without scale. Apply turns the point first and then moves it, so
// nested placements are applied from the innermost outwards.
struct Placement {
    glm::vec3 position{0.0f};
    glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};

    glm::vec3 Apply(glm::vec3 point) const { return position + turn * point; }
};

Placement PlacementOf(const RoomPiece& piece) {
    return {piece.position, glm::angleAxis(glm::radians(piece.rotationDegrees), glm::vec3(0.0f, 1.0f, 0.0f))};
}

class Grower {
public:
    void Add(glm::vec3 point) {
        box.min = glm::min(box.min, point);
        box.max = glm::max(box.max, point);
        any = true;
    }

    // Every corner of every part's box: exact for boxes, a little generous for rounded shapes.
    void Add(const RoomPiece& piece, const Placement& parent) {
        const Placement own = PlacementOf(piece);
        for (const ItemPart& part : piece.parts) {
            const glm::quat partTurn(glm::radians(part.rotationDegrees));
            // Rotated parts need all eight corners, since after a turn any of them may be the
            // outermost.
            for (const glm::vec3 sign : CornerSigns())
                Add(parent.Apply(own.Apply(part.center + partTurn * (sign * part.size * 0.5f))));
        }
    }

    // Without a single point the box would still be inverted, so a zero box is returned instead.
    RoomBox Result() const { return any ? box : RoomBox{}; }

    static std::array<glm::vec3, 8> CornerSigns() {
        std::array<glm::vec3, 8> signs{};
        // Bits 0, 1 and 2 of the index choose the x, y and z signs: index 5 gives (+1, -1, +1).
        for (size_t i = 0; i < signs.size(); ++i)
            signs[i] = {i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f};
        return signs;
    }

private:
    // Starts inverted, with min at the largest float and max at the lowest, so the first point
    // added sets both.
    RoomBox box{glm::vec3(std::numeric_limits<float>::max()), glm::vec3(std::numeric_limits<float>::lowest())};
    bool any = false;
};

}  // namespace

std::array<glm::vec3, 8> RoomBox::Corners() const {
    std::array<glm::vec3, 8> corners = Grower::CornerSigns();
    // Centre plus or minus half the extent: on an axis from 2 to 6 the signs give 4 - 2 = 2 and 4
    // + 2 = 6.
    for (glm::vec3& corner : corners) corner = (min + max) * 0.5f + corner * (max - min) * 0.5f;
    return corners;
}

RoomBox RoomBox::Of(const RoomLayout& room) {
    Grower grower;
    const Placement world;
    for (const RoomPiece& piece : room.shell) grower.Add(piece, world);
    // The hole counts as a flat square around its rim, reaching 1.1 units each way at scale 1.
    const float holeRadius = MakeoverHole::RimDiameter * 0.5f * room.holeScale;
    grower.Add(room.holePosition - glm::vec3(holeRadius, 0.0f, holeRadius));
    grower.Add(room.holePosition + glm::vec3(holeRadius, 0.0f, holeRadius));
    for (const RoomTarget& target : room.targets) {
        const Placement placed = PlacementOf(target.placement);
        // A Single target can look either way, so both its states are included whatever the room's
        // progress.
        if (target.kind == TargetKind::Single) {
            grower.Add(target.finished, placed);
            grower.Add(target.broken, placed);
        }
        for (const RoomPiece& piece : target.pieces) grower.Add(piece, placed);
    }
    return grower.Result();
}

}  // namespace game
