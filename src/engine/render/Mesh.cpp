#include "engine/render/Mesh.h"

#include <cmath>
#include <unordered_map>

namespace engine {
namespace {

constexpr float WeldTolerance = 1e-4f;  // world units: positions closer than this share an outline normal

struct QuantisedPosition {
    std::int64_t x, y, z;
    bool operator==(const QuantisedPosition&) const = default;
};

struct QuantisedHash {
    size_t operator()(const QuantisedPosition& p) const {
        return std::hash<std::int64_t>()(p.x * 73856093LL ^ p.y * 19349663LL ^ p.z * 83492791LL);
    }
};

QuantisedPosition Quantise(glm::vec3 p) {
    return {std::llround(p.x / WeldTolerance), std::llround(p.y / WeldTolerance), std::llround(p.z / WeldTolerance)};
}

}  // namespace

void Mesh::SetTriangles(const std::vector<glm::vec3>& trianglePositions) {
    vertices.clear();
    vertices.reserve(trianglePositions.size());
    // The distinct facet directions at each position: a box corner then points along its diagonal however many
    // triangles each face was split into.
    std::unordered_map<QuantisedPosition, std::vector<glm::vec3>, QuantisedHash> facetNormals;
    for (size_t i = 0; i + 2 < trianglePositions.size(); i += 3) {
        const glm::vec3 a = trianglePositions[i], b = trianglePositions[i + 1], c = trianglePositions[i + 2];
        const glm::vec3 cross = glm::cross(b - a, c - a);
        const float length = glm::length(cross);
        if (length <= 0.0f) continue;
        const glm::vec3 normal = cross / length;
        for (const glm::vec3& p : {a, b, c}) {
            vertices.push_back({p, normal, glm::vec3(0.0f)});
            std::vector<glm::vec3>& normals = facetNormals[Quantise(p)];
            bool known = false;
            for (const glm::vec3& existing : normals) known = known || glm::dot(existing, normal) > 0.9999f;
            if (!known) normals.push_back(normal);
        }
    }
    for (MeshVertex& vertex : vertices) {
        glm::vec3 sum(0.0f);
        for (const glm::vec3& normal : facetNormals[Quantise(vertex.position)]) sum += normal;
        const float length = glm::length(sum);
        vertex.outlineNormal = length > 1e-6f ? sum / length : vertex.normal;
    }
    ++version;
}

void Mesh::SetFloorTriangles(const std::vector<glm::vec2>& points, const std::vector<std::uint32_t>& indices,
                             float height) {
    // Every facet of a floor faces straight up, so the outline normals need no search over shared positions:
    // the cut floor is rebuilt nearly every drawn frame.
    constexpr glm::vec3 Up(0.0f, 1.0f, 0.0f);
    vertices.clear();
    vertices.reserve(indices.size());
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (indices[i] >= points.size() || indices[i + 1] >= points.size() || indices[i + 2] >= points.size())
            continue;
        const glm::vec2 a = points[indices[i]], b = points[indices[i + 1]], c = points[indices[i + 2]];
        const float signedArea = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (signedArea == 0.0f) continue;
        // Counter-clockwise in (x, z) makes cross(b - a, c - a) point down: swap to face up.
        const glm::vec2 second = signedArea > 0.0f ? c : b;
        const glm::vec2 third = signedArea > 0.0f ? b : c;
        for (const glm::vec2 p : {a, second, third}) vertices.push_back({{p.x, height, p.y}, Up, Up});
    }
    ++version;
}

}  // namespace engine
