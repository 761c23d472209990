#include "game/makeover/RoomFraming.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace game {
namespace {

constexpr int SearchSteps = 48;        // halvings of the distance interval: far below a pixel
constexpr float SearchRange = 400.0f;  // world units the camera may back off from the room's nearest corner

// The corners in the camera's axes (right, up, forward), taken from the world origin.
struct CameraSpace {
    std::array<glm::vec3, 8> points;
};

// For a camera at depth c along its forward axis, the interval of offsets along one screen axis that keeps every
// point between the screen coordinates low and high (ndc): empty when first > second.
glm::vec2 OffsetInterval(const CameraSpace& space, int axis, float c, float tangent, float low, float high) {
    float least = std::numeric_limits<float>::lowest(), most = std::numeric_limits<float>::max();
    for (const glm::vec3& point : space.points) {
        const float depth = point.z - c;
        least = std::max(least, point[axis] - high * tangent * depth);
        most = std::min(most, point[axis] - low * tangent * depth);
    }
    return {least, most};
}

}  // namespace

void RoomFraming::OnStart() { Frame(); }

void RoomFraming::Update(float) {
    if (framedFor != glm::ivec2(engine::Screen::SurfaceWidth(), engine::Screen::SurfaceHeight())) Frame();
}

void RoomFraming::Frame() {
    framedFor = {engine::Screen::SurfaceWidth(), engine::Screen::SurfaceHeight()};
    auto* camera = GetGameObject().GetComponent<engine::Camera>();
    if (!camera || framedFor.x <= 0 || framedFor.y <= 0) return;
    // The view fills the whole surface; the stage's floor is measured in the interface's column, which in a
    // landscape window is the surface's height too.
    const glm::vec2 screen(framedFor);
    const float unit = canvas ? canvas->ScaleFactor() : 1.0f;
    const float bottom = -1.0f + 2.0f * stageBottom * unit / screen.y;
    const float tangentY = std::tan(glm::radians(camera->fieldOfView) * 0.5f);
    const float tangentX = tangentY * screen.x / screen.y;

    engine::Transform& transform = GetGameObject().GetTransform();
    const glm::quat turn = transform.Rotation();
    const glm::vec3 right = turn * glm::vec3(1.0f, 0.0f, 0.0f), up = turn * glm::vec3(0.0f, 1.0f, 0.0f),
                    forward = turn * glm::vec3(0.0f, 0.0f, 1.0f);
    CameraSpace space{};
    const std::array<glm::vec3, 8> corners = box.Corners();
    float nearest = std::numeric_limits<float>::max();
    for (size_t i = 0; i < corners.size(); ++i) {
        space.points[i] = {glm::dot(corners[i], right), glm::dot(corners[i], up), glm::dot(corners[i], forward)};
        nearest = std::min(nearest, space.points[i].z);
    }
    // A landscape window is wider than any room is deep: spanning its width would cut the furniture off at the
    // top, so there the whole room stands between the stage's floor and the top edge instead.
    const bool wholeHeight = screen.x > screen.y;
    const auto fits = [&](float c) {
        const glm::vec2 across = OffsetInterval(space, 0, c, tangentX, -1.0f, 1.0f);
        const glm::vec2 upwards = OffsetInterval(space, 1, c, tangentY, bottom, 1.0f);
        return across.x <= across.y && (!wholeHeight || upwards.x <= upwards.y);
    };
    // The closest depth at which the room still fits: fitting only gets easier as the camera backs off.
    float close = nearest - camera->nearPlane, far = nearest - SearchRange;
    if (!fits(far)) return;
    for (int step = 0; step < SearchSteps; ++step) {
        const float middle = (close + far) * 0.5f;
        (fits(middle) ? far : close) = middle;
    }
    const glm::vec2 across = OffsetInterval(space, 0, far, tangentX, -1.0f, 1.0f);
    // Standing on the stage's floor: the highest the camera may sit that keeps every corner above it. What rises
    // above the screen's top is cut, never shrunk to fit: the height left over shows the room, not the sky.
    const float standing = OffsetInterval(space, 1, far, tangentY, bottom, std::numeric_limits<float>::max()).y;
    const float a = (across.x + across.y) * 0.5f;
    transform.SetPosition(right * a + up * standing + forward * far);
}

}  // namespace game
