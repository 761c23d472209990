#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Mesh.h"
#include "engine/render/StreamedBuffer.h"

namespace engine {

// Vertex attribute locations shared by every shader that draws meshes.
namespace MeshAttributes {
constexpr unsigned Position = 0;
constexpr unsigned Normal = 1;
constexpr unsigned OutlineNormal = 2;
constexpr unsigned Model = 3;  // four columns: 3 to 6
constexpr unsigned Color = 7;
constexpr unsigned OutlineWidth = 8;
}  // namespace MeshAttributes

// The GPU copy of one mesh: a vertex array with its vertex buffer, uploaded again when the mesh's version moves.
class MeshBuffers {
public:
    MeshBuffers();
    ~MeshBuffers();
    MeshBuffers(const MeshBuffers&) = delete;
    MeshBuffers& operator=(const MeshBuffers&) = delete;

    void UploadIfChanged(const Mesh& mesh);
    // Binds the vertex array; the instance attributes are pointed at by the caller.
    void Bind() const;
    int VertexCount() const { return vertexCount; }

private:
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    StreamedBuffer vertexStorage;  // the cut floor changes nearly every frame
    int vertexCount = 0;
    std::uint64_t uploadedVersion = 0;
};

// The GPU copies of every mesh drawn lately. Entries notice when their mesh has died (even if another mesh
// later takes its address) and are rebuilt or swept.
class MeshBufferCache {
public:
    MeshBuffers& Get(const std::shared_ptr<const Mesh>& mesh);
    // Frees the buffers of meshes that no longer exist.
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        std::unique_ptr<MeshBuffers> buffers;
    };
    std::unordered_map<const Mesh*, Entry> entries;
};

}  // namespace engine
