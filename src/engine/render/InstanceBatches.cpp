/*
 * Groups instances by mesh, using a map from mesh address to batch index and recycling batches
 * between frames.
 */
#include "engine/render/InstanceBatches.h"

namespace engine {

void InstanceBatches::Add(const std::shared_ptr<const Mesh>& mesh, const MeshInstance& instance) {
    if (!mesh) return;
    // The index stored for a new mesh is the slot claimed just below; a known mesh keeps its old
    // one.
    auto [found, inserted] = batchOfMesh.try_emplace(mesh.get(), used);
    if (inserted) {
        if (used == batches.size()) batches.emplace_back();
        batches[used].mesh = mesh;
        ++used;
    }
    batches[found->second].instances.push_back(instance);
}

void InstanceBatches::Clear() {
    for (size_t i = 0; i < used; ++i) {
        // Releases the mesh so that a recycled batch does not keep it alive.
        batches[i].mesh.reset();
        batches[i].instances.clear();
    }
    used = 0;
    batchOfMesh.clear();
}

size_t InstanceBatches::InstanceCount() const {
    size_t count = 0;
    for (const Batch& batch : Batches()) count += batch.instances.size();
    return count;
}

}  // namespace engine
