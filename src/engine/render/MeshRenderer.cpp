/*
 * Builds the parts of an object's look and the matrix that places each one relative to the object.
 */
#include "engine/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

glm::mat4 MeshPart::LocalMatrix() const {
    // Applied to a point right to left: scaled, then rotated, then moved, so the offset is neither
    // scaled nor turned.
    return glm::scale(glm::translate(glm::mat4(1.0f), offset) * glm::mat4_cast(rotation), scale);
}

MeshPart& MeshRenderer::AddPart(std::shared_ptr<const Mesh> mesh, glm::vec4 color, glm::vec3 offset,
                                glm::vec3 scale, glm::quat rotation) {
    parts.push_back({std::move(mesh), Material{color}, offset, rotation, scale});
    return parts.back();
}

}  // namespace engine
