/*
 * Places the camera in the world and converts between world points and screen pixels. ViewMatrix
 * and ProjectionMatrix are rebuilt on each call from the transform and the Screen's current
 * surface, so nothing here can go stale. WorldToScreenPoint and ScreenPointToRay run the same
 * chain in opposite directions.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Screen.h"
#include "engine/scene/World.h"

namespace engine {

glm::mat4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), transform.Position()) * glm::mat4_cast(transform.Rotation());
    // The camera looks along its own +z, GL along -z: a point 5 units ahead has z 5 before this
    // flip and -5 after it.
    const glm::mat4 flipZ = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
    return flipZ * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::ProjectionMatrix() const {
    // The view fills the whole surface, the strips beside a landscape window's interface column included.
    const float aspect = static_cast<float>(Screen::SurfaceWidth()) /
                         static_cast<float>(Screen::SurfaceHeight() > 0 ? Screen::SurfaceHeight() : 1);
    return glm::perspective(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = ProjectionMatrix() * view;
    const float w = clip.w != 0.0f ? clip.w : 1e-6f;
    const glm::vec2 ndc = glm::vec2(clip) / w;
    return {(ndc.x * 0.5f + 0.5f) * static_cast<float>(Screen::SurfaceWidth()) - static_cast<float>(Screen::OriginX()),
            (ndc.y * 0.5f + 0.5f) * static_cast<float>(Screen::SurfaceHeight()) - static_cast<float>(Screen::OriginY()),
            -view.z};
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    // Undoes the origin shift of WorldToScreenPoint: with a 1000 pixel surface and OriginX 200,
    // screen x 300 is surface x 500, the middle.
    const glm::vec2 surface{(screen.x + static_cast<float>(Screen::OriginX())) / static_cast<float>(Screen::SurfaceWidth()),
                            (screen.y + static_cast<float>(Screen::OriginY())) / static_cast<float>(Screen::SurfaceHeight())};
    const glm::vec2 ndc = surface * 2.0f - 1.0f;
    const glm::mat4 inverse = glm::inverse(ViewProjection());
    // Depths -1 and 1 are the near and far planes, so the ray starts on the near plane, not at the
    // camera.
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return {glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

Camera* Camera::Main(World& world) {
    for (Camera* camera : world.FindObjectsOfType<Camera>())
        if (camera->isMain && camera->Enabled()) return camera;
    return nullptr;
}

}  // namespace engine
