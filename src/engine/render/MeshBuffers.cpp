/*
 * Keeps GPU copies of meshes and refreshes them when the mesh version changes. The cache finds or
 * creates the buffers for a mesh and uploads before returning them, so a caller can bind and draw
 * at once.
 */
#include "engine/render/MeshBuffers.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace engine {

MeshBuffers::MeshBuffers() {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    const auto attribute = [](unsigned location, size_t offset) {
        constexpr auto Stride = static_cast<GLsizei>(sizeof(MeshVertex));
        glEnableVertexAttribArray(location);
        // Captures the vertex buffer bound above into the vertex array, so later uploads into that
        // buffer need no new pointers.
        glVertexAttribPointer(location, 3, GL_FLOAT, GL_FALSE, Stride, reinterpret_cast<const void*>(offset));
    };
    attribute(MeshAttributes::Position, offsetof(MeshVertex, position));
    attribute(MeshAttributes::Normal, offsetof(MeshVertex, normal));
    attribute(MeshAttributes::OutlineNormal, offsetof(MeshVertex, outlineNormal));
    glBindVertexArray(0);
}

MeshBuffers::~MeshBuffers() {
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

void MeshBuffers::UploadIfChanged(const Mesh& mesh) {
    // A mesh never filled has version 0, which matches the initial value here, so nothing is
    // uploaded and the count stays 0.
    if (mesh.Version() == uploadedVersion) return;
    const auto& vertices = mesh.Vertices();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    vertexStorage.Upload(GL_ARRAY_BUFFER, vertices.data(), vertices.size() * sizeof(MeshVertex));
    vertexCount = static_cast<int>(vertices.size());
    uploadedVersion = mesh.Version();
}

void MeshBuffers::Bind() const { glBindVertexArray(vertexArray); }

MeshBuffers& MeshBufferCache::Get(const std::shared_ptr<const Mesh>& mesh) {
    Entry& entry = entries[mesh.get()];
    // A new mesh at a dead one's address could even have the same version; the expired weak
    // pointer locks to null, differs, and forces fresh buffers.
    if (!entry.buffers || entry.mesh.lock() != mesh) {
        entry.mesh = mesh;
        entry.buffers = std::make_unique<MeshBuffers>();
    }
    entry.buffers->UploadIfChanged(*mesh);
    return *entry.buffers;
}

void MeshBufferCache::Sweep() {
    // Erasing an entry deletes its GL objects, so the context must be current.
    std::erase_if(entries, [](const auto& item) { return item.second.mesh.expired(); });
}

}  // namespace engine
