/*
 * Draws grouped mesh instances by copying them all into one buffer and issuing an instanced draw
 * for each batch with vertices. Draw walks the batches twice in the same order, first to fill the
 * staging array and then to draw, so a running instance index finds each batch's slice.
 */
#include "engine/render/InstanceBatcher.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace engine {
namespace {

// Attribute pointers are recorded in the bound vertex array and refer to the buffer bound to
// GL_ARRAY_BUFFER, so both must be bound first. OpenGL ES 3.0 has no base instance for draws,
// hence the byte offset.
void PointInstanceAttributes(size_t firstInstance) {
    const size_t base = firstInstance * sizeof(MeshInstance);
    const auto attribute = [base](unsigned location, int components, size_t offset) {
        constexpr auto Stride = static_cast<GLsizei>(sizeof(MeshInstance));
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, Stride,
                              reinterpret_cast<const void*>(base + offset));
        // A divisor of 1 advances the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(location, 1);
    };
    for (unsigned column = 0; column < 4; ++column)
        attribute(MeshAttributes::Model + column, 4, offsetof(MeshInstance, model) + column * sizeof(glm::vec4));
    attribute(MeshAttributes::Color, 4, offsetof(MeshInstance, color));
    attribute(MeshAttributes::OutlineWidth, 1, offsetof(MeshInstance, outlineWidth));
}

}  // namespace

InstanceBatcher::InstanceBatcher() { glGenBuffers(1, &instanceBuffer); }

InstanceBatcher::~InstanceBatcher() { glDeleteBuffers(1, &instanceBuffer); }

void InstanceBatcher::Draw(const InstanceBatches& batches, MeshBufferCache& meshes, RenderStats& stats) {
    staging.clear();
    for (const auto& batch : batches.Batches()) staging.insert(staging.end(), batch.instances.begin(), batch.instances.end());
    if (staging.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    instanceStorage.Upload(GL_ARRAY_BUFFER, staging.data(), staging.size() * sizeof(MeshInstance));

    size_t firstInstance = 0;
    for (const auto& batch : batches.Batches()) {
        MeshBuffers& buffers = meshes.Get(batch.mesh);
        const auto count = static_cast<GLsizei>(batch.instances.size());
        if (buffers.VertexCount() > 0) {
            buffers.Bind();
            // Get may have bound the mesh's own vertex buffer while uploading, so the instance
            // buffer is bound again.
            glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
            PointInstanceAttributes(firstInstance);
            glDrawArraysInstanced(GL_TRIANGLES, 0, buffers.VertexCount(), count);
            ++stats.drawCalls;
            stats.instances += count;
        }
        // Advances even when a mesh without vertices was skipped, because its instances are in the
        // buffer too: after batches of 5 and 3, the next starts at 8.
        firstInstance += batch.instances.size();
    }
    glBindVertexArray(0);
}

}  // namespace engine
