#pragma once

#include <vector>

#include "engine/render/InstanceBatches.h"
#include "engine/render/MeshBuffers.h"
#include "engine/render/RenderStats.h"
#include "engine/render/StreamedBuffer.h"

namespace engine {

// Draws a frame's InstanceBatches with one instanced draw call per batch: all instances go up in one buffer
// upload, and each batch points the mesh's per-instance attributes at its slice of it. The caller has bound the
// shader and set the GL state.
class InstanceBatcher {
public:
    InstanceBatcher();
    ~InstanceBatcher();
    InstanceBatcher(const InstanceBatcher&) = delete;
    InstanceBatcher& operator=(const InstanceBatcher&) = delete;

    void Draw(const InstanceBatches& batches, MeshBufferCache& meshes, RenderStats& stats);

private:
    unsigned instanceBuffer = 0;
    StreamedBuffer instanceStorage;
    std::vector<MeshInstance> staging;
};

}  // namespace engine
