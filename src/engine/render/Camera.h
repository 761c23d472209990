#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

struct Ray {
    glm::vec3 origin;
    glm::vec3 direction;  // unit length
};

// A perspective camera. The world is left-handed, as the game's rules read: x right, y up, z forward; a camera
// looks along its own +z and sees its +x on the right of the screen. The view matrix maps that into GL's
// right-handed view space (looking down -z), which mirrors triangle winding: the renderer accounts for it.
// The view is built from the world position and rotation only, never from the parents' scale, so scaling the
// camera rig moves the camera away without distorting the picture.
class Camera : public Component {
public:
    float fieldOfView = 50.0f;  // degrees, vertical
    float nearPlane = 0.3f;     // world units
    float farPlane = 400.0f;    // world units
    glm::vec4 clearColor{0.55f, 0.78f, 0.92f, 1.0f};
    bool isMain = true;         // the camera that draws the scene and that world-space UI projects through

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;  // aspect from the Screen's whole surface
    glm::mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    // Screen pixels (origin bottom-left, y up) in x and y; z is the distance in front of the camera (negative
    // when the point is behind it).
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    Ray ScreenPointToRay(glm::vec2 screen) const;

    // The first active main camera of the world, or null.
    static Camera* Main(World& world);
};

}  // namespace engine
