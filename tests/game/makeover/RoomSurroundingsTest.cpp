#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <vector>

#include "engine/platform/InterfaceColumn.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/content/GameContent.h"
#include "game/makeover/MakeoverSceneFixture.h"

namespace {

struct Shape {
    const char* name;
    glm::ivec2 drawable;
};
constexpr Shape Shapes[] = {
    {"4:3 tablet", {1536, 2048}}, {"16:9 phone", {1080, 1920}},     {"20:9 phone", {1080, 2400}},
    {"20:9 large", {1440, 3200}}, {"small window", {540, 960}},     {"landscape window", {2400, 1080}},
    {"tablet turned", {2048, 1536}},
};

// One box of the room in the world: where its centre is, how it is turned, its half size.
struct WorldBox {
    glm::vec3 center;
    glm::quat turn;
    glm::vec3 half;
};

// The box parts of the room's shell and surroundings: what stands between the camera and the sky. Rounded parts
// are left out, so a ray counts as ending on the room only where a box of it is.
std::vector<WorldBox> Boxes(const game::RoomLayout& room) {
    std::vector<WorldBox> boxes;
    for (const auto* pieces : {&room.shell, &room.surroundings})
        for (const game::RoomPiece& piece : *pieces) {
            const glm::quat pieceTurn = glm::angleAxis(glm::radians(piece.rotationDegrees), glm::vec3(0, 1, 0));
            for (const game::ItemPart& part : piece.parts)
                if (part.shape == game::PartShape::Box)
                    boxes.push_back({piece.position + pieceTurn * part.center,
                                     pieceTurn * glm::quat(glm::radians(part.rotationDegrees)), part.size * 0.5f});
        }
    return boxes;
}

bool Hits(const engine::Ray& ray, const WorldBox& box) {
    const glm::quat back = glm::inverse(box.turn);
    const glm::vec3 origin = back * (ray.origin - box.center), direction = back * ray.direction;
    float near = 0.0f, far = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < 1e-7f) {
            if (std::abs(origin[axis]) > box.half[axis]) return false;
            continue;
        }
        float a = (-box.half[axis] - origin[axis]) / direction[axis], b = (box.half[axis] - origin[axis]) / direction[axis];
        if (a > b) std::swap(a, b);
        near = std::max(near, a);
        far = std::min(far, b);
    }
    return near <= far;
}

// Every shipped room, on every screen shape, as the makeover camera frames it: each ray of a grid over the whole
// window ends on the room or what lies around it (its walls rising on, the floor and the rooms beyond, the
// garden and its sky), never on the backdrop.
TEST(RoomSurroundingsTest, EveryRayOfTheMakeoverViewEndsOnTheRoomOrItsSurroundings) {
    const auto& content = game::GameContent::Get();
    std::vector<int> levels{1};
    for (size_t chapter = 1; chapter <= content.chapters.size(); ++chapter)
        levels.push_back(static_cast<int>(4 * chapter + 1));
    for (const int level : levels) {
        const game::RoomLayout* room = content.RoomFor(level);
        ASSERT_NE(room, nullptr) << "level " << level;
        const std::vector<WorldBox> boxes = Boxes(*room);
        testing_support::Tallies tallies;
        tallies.level = level;
        tallies.max = tallies.count = {1, 1, 1, 1};
        testing_support::MakeoverSceneFixture scene(tallies);
        for (const Shape& shape : Shapes) {
            SCOPED_TRACE(testing::Message() << "level " << level << ", " << shape.name);
            const engine::InterfaceColumn column = engine::InterfaceColumn::Fit(shape.drawable);
            engine::Screen::SetSize(column.size.x, column.size.y);
            engine::Screen::SetOrigin(column.origin.x, column.origin.y);
            scene.test.StepFrames(1);
            const engine::Camera* camera = engine::Camera::Main(scene.World());
            ASSERT_NE(camera, nullptr);
            const glm::vec2 surface(engine::Screen::SurfaceWidth(), engine::Screen::SurfaceHeight());
            const glm::vec2 origin(engine::Screen::OriginX(), engine::Screen::OriginY());
            for (int i = 0; i <= 8; ++i)
                for (int j = 0; j <= 8; ++j) {
                    const engine::Ray ray = camera->ScreenPointToRay(glm::vec2(i, j) / 8.0f * surface - origin);
                    EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [&](const WorldBox& box) { return Hits(ray, box); }))
                        << "the view's point (" << i << ", " << j << ") of 8 sees the sky";
                }
        }
    }
    engine::Screen::SetSize(540, 960);
    engine::Screen::SetOrigin(0, 0);
}

}  // namespace
