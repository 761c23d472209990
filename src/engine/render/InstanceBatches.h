#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

// One drawn copy of a mesh; the layout is the per-instance vertex data the shaders read.
struct MeshInstance {
    glm::mat4 model;
    glm::vec4 color;
    float outlineWidth = 0.0f;  // pixels; read only by the outline hull
};

// A frame's instances grouped by mesh, in order of first appearance: each batch becomes one instanced draw.
// CPU only. Clear keeps the allocations, so a steady scene builds its lists without allocating.
class InstanceBatches {
public:
    struct Batch {
        std::shared_ptr<const Mesh> mesh;
        std::vector<MeshInstance> instances;
    };

    void Add(const std::shared_ptr<const Mesh>& mesh, const MeshInstance& instance);
    void Clear();
    std::span<const Batch> Batches() const { return {batches.data(), used}; }
    size_t InstanceCount() const;

private:
    std::vector<Batch> batches;  // the first `used` are this frame's; the rest are kept for their capacity
    size_t used = 0;
    std::unordered_map<const Mesh*, size_t> batchOfMesh;
};

}  // namespace engine
