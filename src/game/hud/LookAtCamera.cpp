/*
 * Rotates its object from the two positions found at creation; without a main camera, or when the
 * object sits almost exactly at the camera's negated position, the existing rotation stays.
 */
#include "game/hud/LookAtCamera.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace game {

void LookAtCamera::OnCreate() {
    const engine::Camera* camera = engine::Camera::Main(GetWorld());
    if (!camera) return;
    const glm::vec3 direction = -camera->GetTransform().Position() - GetTransform().Position();
    if (glm::length(direction) < 1e-6f) return;
    GetTransform().SetRotation(glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0.0f, 1.0f, 0.0f)));
}

}  // namespace game
