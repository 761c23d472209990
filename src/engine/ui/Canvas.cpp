/*
 * Places a root canvas in the world and picks the scale and camera its UI uses. OnCreate makes
 * sure there is a RectTransform and lays it out once; later UpdateRootTransform calls pick up
 * changes of window, camera or mode. Each layout sizes the rectangle in reference units first,
 * then sets position, rotation and scale so that it covers the screen.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Canvas::OnCreate() {
    rect = GetGameObject().GetComponent<RectTransform>();
    if (!rect) rect = &GetGameObject().AddComponent<RectTransform>();
    UpdateRootTransform();
}

RectTransform& Canvas::Rect() const {
    // Rect may be asked for before OnCreate ran (inside a batch): look it up then.
    if (rect) return *rect;
    // Not stored in rect, since this method is const; OnCreate does that.
    RectTransform* found = GetGameObject().GetComponent<RectTransform>();
    return found ? *found : GetGameObject().AddComponent<RectTransform>();
}

float Canvas::ScaleFactor() const {
    if (renderMode == RenderMode::WorldSpace) return scaleFactor;
    const CanvasScaler* scaler = GetGameObject().GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFactor() : scaleFactor;
}

Camera* Canvas::EventCamera() const {
    switch (renderMode) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return worldCamera;
        case RenderMode::WorldSpace:
            return worldCamera ? worldCamera : Camera::Main(GetWorld());
    }
    return nullptr;
}

bool Canvas::IsRootCanvas() const {
    // Starts at the parent so that this canvas is not found as its own ancestor.
    const Transform* parent = GetTransform().Parent();
    return !parent || !parent->GetGameObject().GetComponentInParent<Canvas>();
}

void Canvas::UpdateRootTransform() {
    RectTransform& root = Rect();
    if (renderMode == RenderMode::WorldSpace || !IsRootCanvas()) {
        // The mode or parent may have changed since an earlier call drove this rectangle, so it is
        // released here.
        root.SetDrivenByCanvas(false);
        return;
    }
    root.SetDrivenByCanvas(true);
    const float scale = ScaleFactor();
    const glm::vec2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    if (root.Pivot() != glm::vec2(0.5f)) root.SetPivot(glm::vec2(0.5f));
    if (root.AnchorMin() != root.AnchorMax()) root.SetAnchors(glm::vec2(0.5f));
    // A 540 x 960 window at scale 0.5 gives a root of 1080 x 1920 reference units.
    const glm::vec2 size = screen / scale;
    if (root.SizeDelta() != size) root.SetSizeDelta(size);

    Transform& transform = GetTransform();
    glm::vec3 position{screen * 0.5f, 0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float worldScale = scale;
    // A camera canvas without a camera keeps the overlay placement set above, matching
    // EventCamera, which returns null for it.
    if (renderMode == RenderMode::ScreenSpaceCamera && worldCamera) {
        const Transform& cameraTransform = worldCamera->GetTransform();
        rotation = cameraTransform.Rotation();
        position = cameraTransform.Position() + cameraTransform.Forward() * planeDistance;
        // World units per pixel on the plane at planeDistance.
        const float visibleHeight = 2.0f * planeDistance * std::tan(glm::radians(worldCamera->fieldOfView) * 0.5f);
        // At distance 10 and a 60 degree field of view the plane shows about 11.55 units of
        // height, so 1920 pixels at scale 1 give about 0.006 world units per reference unit. The
        // fallback of 1 avoids dividing by a zero height.
        worldScale = scale * visibleHeight / (screen.y > 0.0f ? screen.y : 1.0f);
    }
    if (transform.Position() != position) transform.SetPosition(position);
    if (transform.Rotation() != rotation) transform.SetRotation(rotation);
    // Divides out the parents' scale: a target of 0.5 under a parent scaled by 2 needs a local
    // scale of 0.25.
    const glm::vec3 parentScale = transform.Parent() ? transform.Parent()->LossyScale() : glm::vec3(1.0f);
    const glm::vec3 localScale = glm::vec3(worldScale) / parentScale;
    if (transform.LocalScale() != localScale) transform.SetLocalScale(localScale);
}

glm::vec3 WorldToScreenPoint(const Camera* cam, glm::vec3 world) {
    if (cam) return cam->WorldToScreenPoint(world);
    return {world.x, world.y, 0.0f};
}

}  // namespace engine

