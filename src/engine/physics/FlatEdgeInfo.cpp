#include "engine/physics/FlatEdgeInfo.h"

#include <LinearMath/btVector3.h>

#include <algorithm>
#include <array>
#include <numeric>

namespace engine {

namespace {

// Edge k of a triangle runs from its corner k to corner k + 1, in Bullet's naming.
constexpr std::array<int, 3> SwapFlag{TRI_INFO_V0V1_SWAP_NORMALB, TRI_INFO_V1V2_SWAP_NORMALB,
                                      TRI_INFO_V2V0_SWAP_NORMALB};

btScalar& EdgeAngle(btTriangleInfo& info, int edge) {
    return edge == 0 ? info.m_edgeV0V1Angle : edge == 1 ? info.m_edgeV1V2Angle : info.m_edgeV2V0Angle;
}

// Whether triangle (a, b, c) faces down its z axis, with the normal computed as Bullet computes it.
bool FacesDown(const btVector3& a, const btVector3& b, const btVector3& c) {
    return (b - a).cross(c - a).z() < 0;
}

}  // namespace

void ReusedTriangleInfoMap::Empty() {
    // insert links a new entry from the bucket table, which keeps its size: every bucket must be empty again.
    for (int i = 0; i < m_hashTable.size(); ++i) m_hashTable[i] = BT_HASH_NULL;
    m_valueArray.resize(0);
    m_keyArray.resize(0);
}

bool FlatEdgeInfo::Generate(const TriangleMesh& mesh, glm::vec3 scale, ReusedTriangleInfoMap& map) {
    map.Empty();
    const auto& vertices = mesh.vertices;
    const auto& indices = mesh.indices;
    if (std::any_of(vertices.begin(), vertices.end(),
                    [&](const glm::vec3& v) { return v.z != vertices.front().z; }))
        return false;
    const btVector3 scaling(scale.x, scale.y, scale.z);
    const auto corner = [&](std::uint32_t index) {
        const glm::vec3& v = vertices[index];
        return btVector3(v.x, v.y, v.z) * scaling;
    };
    const std::size_t triangleCount = mesh.TriangleCount();

    // The triangles around each vertex: a count per vertex, running totals, then each triangle dropped into
    // the run of each of its corners from the back, which leaves every total at the start of its run.
    degenerate.assign(triangleCount, false);
    firstAround.assign(vertices.size() + 1, 0);
    for (std::size_t t = 0; t < triangleCount; ++t) {
        const std::uint32_t* v = &indices[3 * t];
        const btVector3 a = corner(v[0]);
        degenerate[t] = (corner(v[1]) - a).cross(corner(v[2]) - a).length2() < map.m_equalVertexThreshold;
        if (!degenerate[t])
            for (int k = 0; k < 3; ++k) ++firstAround[v[k]];
    }
    std::partial_sum(firstAround.begin(), firstAround.end(), firstAround.begin());
    around.resize(firstAround.back());
    for (std::size_t t = 0; t < triangleCount; ++t)
        if (!degenerate[t])
            for (int k = 0; k < 3; ++k) around[--firstAround[indices[3 * t + k]]] = t;

    for (std::size_t t = 0; t < triangleCount; ++t) {
        if (degenerate[t]) continue;
        const std::uint32_t* v = &indices[3 * t];
        const bool facesDown = FacesDown(corner(v[0]), corner(v[1]), corner(v[2]));
        btTriangleInfo info;
        bool hasNeighbour = false;
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t from = v[k];
            const std::uint32_t to = v[(k + 1) % 3];
            const std::uint32_t opposite = v[(k + 2) % 3];
            for (std::size_t i = firstAround[from]; i < firstAround[from + 1]; ++i) {
                const std::uint32_t* w = &indices[3 * around[i]];
                const auto has = [&](std::uint32_t index) {
                    return w[0] == index || w[1] == index || w[2] == index;
                };
                // Itself, or a duplicate sharing all three corners: Bullet skips both.
                if (!has(to) || has(opposite)) continue;
                const std::uint32_t other = w[0] != from && w[0] != to   ? w[0]
                                            : w[1] != from && w[1] != to ? w[1]
                                                                         : w[2];
                // Bullet takes the neighbour as (to, from, other) and compares its normal with this
                // triangle's.
                if (FacesDown(corner(to), corner(from), corner(other)) != facesDown)
                    info.m_flags |= SwapFlag[k];
                EdgeAngle(info, k) = 0;
                hasNeighbour = true;
            }
        }
        if (hasNeighbour) map.insert(static_cast<int>(t), info);
    }
    return true;
}

}  // namespace engine
