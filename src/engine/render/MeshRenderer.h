#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

// The per-object copy of a material: changing one object's colour never changes another's. The colour is
// straight RGBA; the opaque pass ignores alpha (it is kept so colour arithmetic round-trips).
struct Material {
    glm::vec4 color{1.0f};
};

// One primitive of an object's look, placed relative to the object.
struct MeshPart {
    std::shared_ptr<const Mesh> mesh;
    Material material;
    glm::vec3 offset{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};

    glm::mat4 LocalMatrix() const;
};

// Draws its object as one or more lit, flat-shaded parts. An item built from several primitives is one
// renderer with several parts; parts of the same mesh across all renderers are drawn in one instanced batch.
// The renderer reads the parts every frame, so writes (a colour, a part's offset) show in the next frame.
class MeshRenderer : public Component {
public:
    // Returns the new part; the reference stays valid until the next AddPart.
    MeshPart& AddPart(std::shared_ptr<const Mesh> mesh, glm::vec4 color, glm::vec3 offset = glm::vec3(0.0f),
                      glm::vec3 scale = glm::vec3(1.0f), glm::quat rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

    std::vector<MeshPart>& Parts() { return parts; }
    const std::vector<MeshPart>& Parts() const { return parts; }
    // The material instance of part index (0 <= index < Parts().size()).
    Material& GetMaterial(size_t index) { return parts.at(index).material; }

private:
    std::vector<MeshPart> parts;
};

}  // namespace engine
