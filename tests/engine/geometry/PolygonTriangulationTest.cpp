#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/geometry/PolygonCollider2D.h"
#include "engine/geometry/PolygonTriangulation.h"
#include "support/TestWorld.h"

namespace {

using engine::PolygonTriangulation;
using engine::TriangleMesh;
using glm::dvec2;
using glm::vec2;

constexpr float HalfWidth = 10.0f;
constexpr float HalfLength = 20.0f;

std::vector<vec2> Floor() { return {{-HalfWidth, -HalfLength}, {HalfWidth, -HalfLength}, {HalfWidth, HalfLength}, {-HalfWidth, HalfLength}}; }

std::vector<vec2> Circle(vec2 centre, float radius, int points, bool clockwise = false) {
    std::vector<vec2> circle;
    for (int i = 0; i < points; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / points * (clockwise ? -1.0 : 1.0);
        circle.push_back(centre + radius * vec2(std::cos(angle), std::sin(angle)));
    }
    return circle;
}

double Cross(dvec2 a, dvec2 b) { return a.x * b.y - a.y * b.x; }

bool InsidePolygon(const std::vector<vec2>& polygon, dvec2 p) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const dvec2 a(polygon[i]), b(polygon[j]);
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

double DistanceToPolyline(const std::vector<vec2>& polygon, dvec2 p) {
    double best = INFINITY;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const dvec2 a(polygon[i]), b(polygon[(i + 1) % polygon.size()]);
        const double t = std::clamp(glm::dot(p - a, b - a) / glm::dot(b - a, b - a), 0.0, 1.0);
        best = std::min(best, glm::distance(p, a + (b - a) * t));
    }
    return best;
}

double PolygonArea(const std::vector<vec2>& polygon) {
    double twice = 0.0;
    for (std::size_t i = 0; i < polygon.size(); ++i) twice += Cross(dvec2(polygon[i]), dvec2(polygon[(i + 1) % polygon.size()]));
    return std::abs(twice) * 0.5;
}

dvec2 Corner(const TriangleMesh& mesh, std::size_t triangle, int corner) {
    return dvec2(mesh.vertices[mesh.indices[triangle * 3 + corner]]);
}

// Twice the signed area in the 2D plane: negative for the clockwise winding that faces up on the floor.
double SignedDoubleArea(const TriangleMesh& mesh, std::size_t t) {
    return Cross(Corner(mesh, t, 1) - Corner(mesh, t, 0), Corner(mesh, t, 2) - Corner(mesh, t, 0));
}

struct HoleCase {
    const char* name;
    std::vector<vec2> hole;
    bool holeFullyInside;  // the exact expected area is then outline minus hole
};

class PolygonTriangulationTest : public ::testing::TestWithParam<HoleCase> {};

TEST_P(PolygonTriangulationTest, MeshCoversExactlyTheFloorOutsideTheOpening) {
    const std::vector<vec2> floor = Floor();
    const std::vector<vec2>& hole = GetParam().hole;
    TriangleMesh mesh;
    PolygonTriangulation::Triangulate(floor, hole, mesh);
    ASSERT_FALSE(mesh.Empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);

    double area = 0.0;
    for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
        const double twice = SignedDoubleArea(mesh, t);
        EXPECT_LT(twice, 0.0) << "triangle " << t << " is not wound clockwise";
        area -= twice * 0.5;
        const dvec2 centroid = (Corner(mesh, t, 0) + Corner(mesh, t, 1) + Corner(mesh, t, 2)) / 3.0;
        if (hole.size() >= 3) {
            EXPECT_FALSE(InsidePolygon(hole, centroid)) << "triangle " << t << " lies in the opening";
        }
    }
    if (GetParam().holeFullyInside) {
        EXPECT_NEAR(area, PolygonArea(floor) - (hole.empty() ? 0.0 : PolygonArea(hole)), 1e-3);
    }

    // Every point of the floor outside the opening is covered exactly once; nothing else is covered. The
    // sample grid is offset by odd fractions so that no sample lands on an edge.
    int wrong = 0;
    for (double x = -HalfWidth - 1.0 + 0.0137; x < HalfWidth + 1.0; x += 0.29) {
        for (double y = -HalfLength - 1.0 + 0.0291; y < HalfLength + 1.0; y += 0.31) {
            const dvec2 p(x, y);
            const bool expected = InsidePolygon(floor, p) && !(hole.size() >= 3 && InsidePolygon(hole, p));
            int covering = 0;
            for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
                const dvec2 a = Corner(mesh, t, 0), b = Corner(mesh, t, 1), c = Corner(mesh, t, 2);
                if (Cross(b - a, p - a) <= 0 && Cross(c - b, p - b) <= 0 && Cross(a - c, p - c) <= 0) ++covering;
            }
            if (covering != (expected ? 1 : 0)) ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0) << "samples covered wrongly";

    // Conforming: an inner edge is shared by exactly two triangles running opposite ways; an edge used once
    // lies on the floor's outline or the opening's rim; no vertex sits inside another triangle's edge.
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> directed;
    for (std::size_t t = 0; t < mesh.TriangleCount(); ++t)
        for (int k = 0; k < 3; ++k) ++directed[{mesh.indices[t * 3 + k], mesh.indices[t * 3 + (k + 1) % 3]}];
    for (const auto& [edge, count] : directed) {
        EXPECT_EQ(count, 1) << "edge used twice the same way";
        if (directed.contains({edge.second, edge.first})) continue;
        const dvec2 middle = (dvec2(mesh.vertices[edge.first]) + dvec2(mesh.vertices[edge.second])) * 0.5;
        const bool onOutline = DistanceToPolyline(floor, middle) < 1e-4;
        const bool onRim = hole.size() >= 3 && DistanceToPolyline(hole, middle) < 1e-4;
        EXPECT_TRUE(onOutline || onRim) << "open edge inside the floor at " << middle.x << ", " << middle.y;
    }
    // No slivers: distinct vertices lie further apart than the physics' equal-vertex distance (0.1 mm),
    // or Bullet and the mesh would disagree about which triangles meet. (An opening that touches the outline
    // pinches the floor to a point, which the triangles on either side carry as a vertex of their own.)
    for (std::size_t v = 0; v < mesh.vertices.size() && GetParam().holeFullyInside; ++v)
        for (std::size_t w = v + 1; w < mesh.vertices.size(); ++w)
            EXPECT_GT(glm::distance(mesh.vertices[v], mesh.vertices[w]), 1e-4f) << "vertices " << v << " and " << w;
    for (std::size_t v = 0; v < mesh.vertices.size(); ++v) {
        const dvec2 p(mesh.vertices[v]);
        for (const auto& [edge, count] : directed) {
            if (edge.first == v || edge.second == v) continue;
            const dvec2 a(mesh.vertices[edge.first]), b(mesh.vertices[edge.second]);
            const double t = glm::dot(p - a, b - a) / glm::dot(b - a, b - a);
            if (t <= 1e-6 || t >= 1.0 - 1e-6) continue;
            EXPECT_GT(glm::distance(p, a + (b - a) * t), 1e-5) << "T-junction at vertex " << v;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    HolePlacements, PolygonTriangulationTest,
    ::testing::Values(HoleCase{"centre", Circle({0, 0}, 1.5f, 64), true},
                      HoleCase{"off_centre_clockwise", Circle({4, -9}, 2.0f, 48, true), true},
                      HoleCase{"near_the_edge", Circle({7.9f, 3}, 2.0f, 64), true},
                      HoleCase{"ray_through_a_corner", Circle({0, 10}, 1.5f, 64), true},
                      HoleCase{"ray_just_beside_a_corner", Circle({3e-5f, 10}, 1.5f, 64), true},
                      HoleCase{"patch_against_the_edge", Circle({6.5f, -2}, 1.0f, 64), true},
                      HoleCase{"patch_in_a_corner", Circle({-8, 18.5f}, 1.0f, 64), true},
                      HoleCase{"few_points", Circle({1, 2}, 1.0f, 5), true},
                      HoleCase{"touching_the_edge", Circle({8, 3}, 2.0f, 64), false},
                      HoleCase{"crossing_the_edge", Circle({9, 3}, 2.0f, 64), false},
                      HoleCase{"crossing_a_corner", Circle({9.5f, 19.5f}, 2.0f, 64), false},
                      HoleCase{"centre_beyond_the_edge", Circle({11.2f, -4}, 2.0f, 64), false},
                      HoleCase{"wider_than_the_floor", Circle({0, 5}, 12.0f, 64), false},
                      HoleCase{"outside_the_floor", Circle({30, 0}, 2.0f, 64), false},
                      HoleCase{"no_hole", {}, true}),
    [](const ::testing::TestParamInfo<HoleCase>& info) { return info.param.name; });

// A box resting on the floor is tested against every triangle whose bounds meet its own. Away from the opening
// that must be a handful, not the dozens of slivers a fan from the rim to the floor's edge would give; right
// at the rim, where a 64-point opening needs its fine triangles, fewer than a fan's two dozen or more.
TEST(PolygonTriangulation, ABoxTouchesAHandfulOfTrianglesWhereverItStands) {
    const std::vector<vec2> floor{{-48, -38}, {48, -38}, {48, 128}, {-48, 128}};
    for (const float scale : {1.0f, 2.0f, 4.0f}) {
        const vec2 centre(3.0f, 10.0f);
        TriangleMesh mesh;
        PolygonTriangulation::Triangulate(floor, Circle(centre, scale, 64), mesh);
        std::vector<std::pair<dvec2, dvec2>> bounds;
        for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
            const dvec2 a = Corner(mesh, t, 0), b = Corner(mesh, t, 1), c = Corner(mesh, t, 2);
            bounds.emplace_back(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)));
        }
        const auto touched = [&](dvec2 at) {
            constexpr double Half = 0.3;  // a 0.6 m box
            int count = 0;
            for (const auto& [low, high] : bounds)
                if (low.x <= at.x + Half && high.x >= at.x - Half && low.y <= at.y + Half && high.y >= at.y - Half) ++count;
            return count;
        };
        int worstAway = 0, worstAtRim = 0;
        for (double x = -47.0; x < 47.0; x += 0.7) {
            for (double y = -37.0; y < 127.0; y += 0.7) {
                const double distance = glm::distance(dvec2(x, y), dvec2(centre));
                if (distance < scale * 1.3) continue;
                (distance < scale * 3.0 ? worstAtRim : worstAway) = std::max(distance < scale * 3.0 ? worstAtRim : worstAway, touched({x, y}));
            }
        }
        EXPECT_LE(worstAway, 12) << "scale " << scale;
        EXPECT_LE(worstAtRim, 24) << "scale " << scale;
    }
}

TEST(PolygonTriangulation, NonConvexOutlineIsReportedAndYieldsNoMesh) {
    testing_support::TestWorld test;
    TriangleMesh mesh;
    const std::vector<vec2> notch{{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}};
    PolygonTriangulation::Triangulate(notch, {}, mesh);
    EXPECT_TRUE(mesh.Empty());
    EXPECT_TRUE(test.log.Contains(engine::LogLevel::Error, "floor outline is not convex: no floor mesh built"));
}

TEST(PolygonCollider2D, MeshIsBuiltInTwoDimensionalWorldCoordinates) {
    testing_support::TestWorld test;
    engine::GameObject& holder = test.world.CreateObject("ground2D");
    auto& ground = holder.AddComponent<engine::PolygonCollider2D>();
    holder.GetTransform().SetLocalPosition({100.0f, -50.0f, 0.0f});
    holder.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    ground.SetPath(0, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
    EXPECT_EQ(ground.PathCount(), 1);
    EXPECT_TRUE(ground.GetPath(1).empty());

    const TriangleMesh mesh = ground.CreateMesh();
    double area = 0.0;
    for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
        area -= SignedDoubleArea(mesh, t) * 0.5;
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(Corner(mesh, t, k).x, 100.0, 2.0 + 1e-4);
            EXPECT_NEAR(Corner(mesh, t, k).y, -50.0, 2.0 + 1e-4);
        }
    }
    EXPECT_NEAR(area, 16.0, 1e-4);
    EXPECT_EQ(ground.WorldPath(0).front(), vec2(98.0f, -52.0f));
}

}  // namespace
