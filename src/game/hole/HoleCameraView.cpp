#include "game/hole/HoleCameraView.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/hole/RoomLook.h"
#include "game/hole/RoomWalls.h"

namespace game {
namespace {

// The offset's scale that puts the top of the far wall on the top edge, for a top edge this steeply below level:
// (k * Offset.y - top) / (wall - k * Offset.z) = slope.
float DistanceFor(float topEdgeBelowLevel, float wall) {
    const float slope = std::tan(topEdgeBelowLevel);
    return (slope * wall + RoomWalls::Height + HoleCameraView::WallClearance) /
           (HoleCameraView::Offset.y + slope * HoleCameraView::Offset.z);
}

}  // namespace

void HoleCameraView::OnStart() {
    room = GetWorld().FindObjectOfType<RoomLook>();
    Frame();
}

void HoleCameraView::Update(float) {
    if (framedSize != glm::ivec2(engine::Screen::Width(), engine::Screen::Height()) || framedWall != FarWall())
        Frame();
    FollowWall();
}

// As the hole nears the far wall, or the rig backs off as it grows, the start's tilt would show more and more
// sky over the wall; the camera tilts down instead, just enough to keep the wall's top on the top edge.
void HoleCameraView::FollowWall() {
    engine::Transform& transform = camera.GetGameObject().GetTransform();
    const glm::vec3 place = transform.Position();
    const float wallTopBelowLevel =
        std::atan2(place.y - RoomWalls::Height - WallClearance, std::max(framedWall - place.z, 1e-3f));
    const float halfView = glm::radians(camera.fieldOfView) * 0.5f;
    // Never so steep that the hole rises above the screen's middle, where the banners and the top row are.
    const float steepest = std::atan2(Offset.y, -Offset.z);
    const float pitch = std::clamp(wallTopBelowLevel + halfView, startPitch, std::max(startPitch, steepest));
    transform.SetLocalRotation(glm::angleAxis(pitch, glm::vec3(1.0f, 0.0f, 0.0f)));
}

// World z of the far wall's outer face; the default room's when there is no room.
float HoleCameraView::FarWall() const {
    const RoomBounds bounds = room ? room->Shown().bounds : RoomBounds{};
    return bounds.front + RoomWalls::Thickness;
}

void HoleCameraView::Frame() {
    framedSize = {engine::Screen::Width(), engine::Screen::Height()};
    framedWall = FarWall();
    if (framedSize.x <= 0 || framedSize.y <= 0) return;
    const float aspect = static_cast<float>(framedSize.x) / static_cast<float>(framedSize.y);
    const float referenceTangent = std::tan(glm::radians(ReferenceFieldOfView) * 0.5f);
    const float referencePitch = glm::radians(ReferencePitchDegrees);
    const float tangent = referenceTangent * std::max(1.0f, ReferenceAspect / aspect);
    // Tilted so that the hole lands where the reference puts it (its direction is fixed by the offset), the
    // camera would come closer on a taller screen and see less across; it never comes closer than the
    // reference's, and the taller view then shows more floor round the hole instead.
    const float holeBelowLevel = std::atan2(Offset.y, -Offset.z);
    const float holeOnScreen = std::tan(holeBelowLevel - referencePitch) / referenceTangent;
    const float holePitch = holeBelowLevel - std::atan(holeOnScreen * tangent);
    const float distance = std::clamp(std::max(DistanceFor(holePitch - std::atan(tangent), framedWall),
                                               DistanceFor(referencePitch - std::atan(referenceTangent), framedWall)),
                                      MinDistance, MaxDistance);
    const glm::vec3 place = Offset * distance;
    const float wallTopBelowLevel =
        std::atan2(place.y - RoomWalls::Height - WallClearance, framedWall - place.z);

    engine::Transform& transform = camera.GetGameObject().GetTransform();
    transform.SetLocalPosition(place);
    startPitch = wallTopBelowLevel + std::atan(tangent);
    transform.SetLocalRotation(glm::angleAxis(startPitch, glm::vec3(1.0f, 0.0f, 0.0f)));
    camera.fieldOfView = glm::degrees(2.0f * std::atan(tangent));
}

}  // namespace game
