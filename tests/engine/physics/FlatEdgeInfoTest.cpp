#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/geometry/PolygonTriangulation.h"
#include "engine/physics/FlatEdgeInfo.h"

namespace {

using engine::TriangleMesh;

std::vector<glm::vec2> Circle(glm::vec2 centre, float radius, int points) {
    std::vector<glm::vec2> circle;
    for (int i = 0; i < points; ++i) {
        const float angle =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(points);
        circle.push_back(centre + radius * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    return circle;
}

TriangleMesh Floor(std::vector<glm::vec2> hole) {
    TriangleMesh mesh;
    engine::PolygonTriangulation::Triangulate(
        std::vector<glm::vec2>{{-45, -35}, {45, -35}, {45, 125}, {-45, 125}}, hole, mesh);
    return mesh;
}

// A 3 x 2 grid of squares at height z, two triangles each, with mixed windings, a fold (a triangle lying
// over its neighbour, the one case that sets Bullet's swap flag on a flat mesh), a repeated triangle and a
// sliver (both skipped by Bullet).
TriangleMesh OddGrid(float z) {
    TriangleMesh mesh;
    for (int y = 0; y <= 2; ++y)
        for (int x = 0; x <= 3; ++x)
            mesh.vertices.emplace_back(static_cast<float>(x), static_cast<float>(y), z);
    const auto at = [](std::uint32_t x, std::uint32_t y) { return y * 4 + x; };
    for (std::uint32_t y = 0; y < 2; ++y) {
        for (std::uint32_t x = 0; x < 3; ++x) {
            const bool flipped = (x + y) % 2 == 1;
            if (flipped)
                mesh.indices.insert(mesh.indices.end(), {at(x, y), at(x + 1, y), at(x + 1, y + 1)});
            else
                mesh.indices.insert(mesh.indices.end(), {at(x, y), at(x + 1, y + 1), at(x + 1, y)});
            mesh.indices.insert(mesh.indices.end(), {at(x, y), at(x, y + 1), at(x + 1, y + 1)});
        }
    }
    mesh.indices.insert(mesh.indices.end(), {at(0, 0), at(1, 1), at(1, 0)});  // the first triangle again
    mesh.vertices.emplace_back(0.8f, 0.2f, z);
    mesh.indices.insert(mesh.indices.end(),
                        {at(0, 0), at(1, 1), static_cast<std::uint32_t>(mesh.vertices.size() - 1)});
    mesh.vertices.emplace_back(3.00001f, 0.5f, z);
    mesh.indices.insert(mesh.indices.end(),
                        {at(3, 0), at(3, 1), static_cast<std::uint32_t>(mesh.vertices.size() - 1)});
    return mesh;
}

// What btGenerateInternalEdgeInfo makes of the mesh, built the way MeshCollider hands it to Bullet.
struct BulletReference {
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> arrays;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
    btTriangleInfoMap map;

    BulletReference(const TriangleMesh& mesh, glm::vec3 scale) {
        for (const glm::vec3& v : mesh.vertices) vertices.insert(vertices.end(), {v.x, v.y, v.z});
        for (std::uint32_t index : mesh.indices) indices.push_back(static_cast<int>(index));
        arrays = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(mesh.TriangleCount()), indices.data(), static_cast<int>(3 * sizeof(int)),
            static_cast<int>(mesh.vertices.size()), vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
        arrays->setScaling(btVector3(scale.x, scale.y, scale.z));
        shape = std::make_unique<btBvhTriangleMeshShape>(arrays.get(), true, true);
        btGenerateInternalEdgeInfo(shape.get(), &map);
    }
};

// Bullet decides which vertices are shared by distance, the generator by index: they agree while distinct
// vertices lie further apart than Bullet's equal-vertex distance. A ray of the triangulation that meets the
// floor outline within that distance of a corner breaks this (Bullet then even writes NaN angles), so the
// meshes compared here are checked for it first.
bool VerticesApart(const TriangleMesh& mesh, glm::vec3 scale, float distance) {
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
        for (std::size_t j = i + 1; j < mesh.vertices.size(); ++j)
            if (glm::distance(mesh.vertices[i] * scale, mesh.vertices[j] * scale) < distance) return false;
    return true;
}

// ours and generator may come from earlier meshes: a re-cut reuses both.
void ExpectSameAsBullet(const TriangleMesh& mesh, glm::vec3 scale, engine::ReusedTriangleInfoMap& ours,
                        engine::FlatEdgeInfo& generator) {
    BulletReference reference(mesh, scale);
    ASSERT_TRUE(VerticesApart(mesh, scale, std::sqrt(reference.map.m_equalVertexThreshold)));
    ASSERT_TRUE(generator.Generate(mesh, scale, ours));

    ASSERT_GT(reference.map.size(), 0);
    EXPECT_EQ(ours.size(), reference.map.size());
    int sharedEdges = 0;
    for (int i = 0; i < ours.size(); ++i) {
        const int triangle = ours.getKeyAtIndex(i).getUid1();
        const btTriangleInfo& mine = *ours.getAtIndex(i);
        const btTriangleInfo* theirs = reference.map.find(triangle);
        ASSERT_NE(theirs, nullptr) << "triangle " << triangle << " has no entry from Bullet";
        EXPECT_EQ(mine.m_flags, theirs->m_flags) << "triangle " << triangle;
        EXPECT_NEAR(mine.m_edgeV0V1Angle, theirs->m_edgeV0V1Angle, 1e-6f) << "triangle " << triangle;
        EXPECT_NEAR(mine.m_edgeV1V2Angle, theirs->m_edgeV1V2Angle, 1e-6f) << "triangle " << triangle;
        EXPECT_NEAR(mine.m_edgeV2V0Angle, theirs->m_edgeV2V0Angle, 1e-6f) << "triangle " << triangle;
        for (btScalar angle : {mine.m_edgeV0V1Angle, mine.m_edgeV1V2Angle, mine.m_edgeV2V0Angle})
            sharedEdges += angle == 0;
    }
    EXPECT_GT(sharedEdges, 0);
}

struct EdgeInfoCase {
    const char* name;
    TriangleMesh mesh;
    glm::vec3 scale;
};

class FlatEdgeInfoTest : public ::testing::TestWithParam<EdgeInfoCase> {};

TEST_P(FlatEdgeInfoTest, MatchesBulletsGeneratorEntryForEntry) {
    engine::ReusedTriangleInfoMap ours;
    engine::FlatEdgeInfo generator;
    ExpectSameAsBullet(GetParam().mesh, GetParam().scale, ours, generator);
}

INSTANTIATE_TEST_SUITE_P(
    Meshes, FlatEdgeInfoTest,
    ::testing::Values(
        EdgeInfoCase{"opening_with_ring", Floor(Circle({2.5f, 7}, 1.5f, 64)), glm::vec3(1.0f)},
        EdgeInfoCase{"large_opening_scaled", Floor(Circle({-20, 60}, 4.0f, 64)),
                     glm::vec3(1.5f, 0.75f, 2.0f)},
        EdgeInfoCase{"opening_across_the_edge", Floor(Circle({44, 0}, 3.0f, 64)), glm::vec3(1.0f)},
        EdgeInfoCase{"opening_across_a_corner", Floor(Circle({-44.5f, 124}, 2.0f, 48)), glm::vec3(1.0f)},
        EdgeInfoCase{"no_opening", Floor({}), glm::vec3(1.0f)},
        EdgeInfoCase{"mixed_windings_fold_duplicate_and_sliver", OddGrid(0.25f), glm::vec3(1.0f)},
        EdgeInfoCase{"mirrored", OddGrid(0.0f), glm::vec3(-1.0f, 1.0f, 1.0f)}),
    [](const ::testing::TestParamInfo<EdgeInfoCase>& info) { return info.param.name; });

TEST(FlatEdgeInfo, MatchesBulletsGeneratorAlongTheHolesPath) {
    // The opening as the hole drags it across the floor, growing on the way, into one map as the re-cut does;
    // the floor without an opening comes between, so the map also shrinks and grows again.
    engine::ReusedTriangleInfoMap ours;
    engine::FlatEdgeInfo generator;
    for (int step = 0; step < 12; ++step) {
        const float s = static_cast<float>(step);
        SCOPED_TRACE(step);
        ExpectSameAsBullet(Floor(Circle({-30.0f + 5.3f * s, -20.0f + 11.9f * s}, 1.0f + 0.27f * s, 64)),
                           glm::vec3(1.0f), ours, generator);
        if (step == 5) ExpectSameAsBullet(Floor({}), glm::vec3(1.0f), ours, generator);
    }
}

TEST(FlatEdgeInfo, LeavesAMeshThatIsNotFlatToBullet) {
    TriangleMesh tilted = OddGrid(0.0f);
    tilted.vertices[5].z = 0.1f;
    engine::ReusedTriangleInfoMap map;
    engine::FlatEdgeInfo generator;
    ASSERT_TRUE(generator.Generate(OddGrid(0.0f), glm::vec3(1.0f), map));
    EXPECT_FALSE(generator.Generate(tilted, glm::vec3(1.0f), map));
    EXPECT_EQ(map.size(), 0);
}

}  // namespace
