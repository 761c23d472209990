#include "game/hole/HoleCameraView.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace game {

void HoleCameraView::OnStart() { Frame(); }

void HoleCameraView::Update(float) {
    if (framedSize != glm::ivec2(engine::Screen::SurfaceWidth(), engine::Screen::SurfaceHeight())) Frame();
}

// The camera's distance along the offset, and its tilt, for a screen of this aspect and vertical tangent.
HoleCameraView::View HoleCameraView::ViewFor(float aspect, float tangent) {
    const float holeBelowLevel = std::atan2(Offset.y, -Offset.z);
    // The hole's direction is fixed by the offset: the tilt decides where on the screen it lands.
    const float holeOffAxis = std::atan((1.0f - 2.0f * HoleHeight) * tangent);
    const float pitch = std::max(holeBelowLevel - holeOffAxis, std::atan(tangent) + glm::radians(MinTopEdgeDegrees));
    const float depthPerUnit = glm::length(Offset) * std::cos(holeBelowLevel - pitch);
    return {HoleRowWidth / (2.0f * depthPerUnit * tangent * aspect), pitch};
}

void HoleCameraView::Frame() {
    // The 3D view fills the whole surface, also where the interface keeps a portrait column in a landscape one.
    framedSize = {engine::Screen::SurfaceWidth(), engine::Screen::SurfaceHeight()};
    if (framedSize.x <= 0 || framedSize.y <= 0) return;
    const float aspect = static_cast<float>(framedSize.x) / static_cast<float>(framedSize.y);
    const float referenceTangent = std::tan(glm::radians(ReferenceFieldOfView) * 0.5f);
    const float tangent = referenceTangent * std::max(1.0f, ReferenceAspect / aspect);
    const View view = ViewFor(aspect, tangent);
    // A screen wider than the reference keeps the reference's distance and sees more across, not less ahead.
    const float distance = std::max(view.distance, ViewFor(ReferenceAspect, referenceTangent).distance);

    engine::Transform& transform = camera.GetGameObject().GetTransform();
    transform.SetLocalPosition(Offset * distance);
    transform.SetLocalRotation(glm::angleAxis(view.pitch, glm::vec3(1.0f, 0.0f, 0.0f)));
    camera.fieldOfView = glm::degrees(2.0f * std::atan(tangent));
}

}  // namespace game
