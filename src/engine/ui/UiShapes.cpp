/*
 * Builds the outlines of simple shapes as loops of points and turns them into triangles with
 * softened edges, appended to a UiMesh. The outline functions return a loop that runs
 * counter-clockwise with y up, and FillConvex relies on that direction to know which side is
 * outside. FillRing has a hole, so it skips the outlines and lays out its own circles. Both fills
 * soften an edge with geometry: a strip as wide as the feather, centred on the true edge, over
 * which alpha falls to zero.
 */
#include "engine/ui/UiShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float Tau = 2.0f * std::numbers::pi_v<float>;
constexpr float MaxEdgePixels = 4.0f;  // pixels of arc per segment
// Reached when the averaged normal in FillConvex is shorter than 0.25, since 1 / 0.25² = 16.
constexpr float MaxMiterScale = 16.0f;  // limits the feather's reach at very sharp corners

// Keeps the red, green and blue, so a fading edge changes only in alpha; blending towards black
// would leave a dark rim.
glm::vec4 Transparent(glm::vec4 color) { return {color.r, color.g, color.b, 0.0f}; }

// Both end points are included, giving segments + 1 points; segments must be at least 1 because it
// is the divisor.
void AppendArc(std::vector<glm::vec2>& points, glm::vec2 center, float radius, float fromAngle, float toAngle,
               int segments) {
    for (int i = 0; i <= segments; ++i) {
        const float angle = fromAngle + (toAngle - fromAngle) * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back(center + radius * glm::vec2(std::cos(angle), std::sin(angle)));
    }
}

// The normal points right of the direction of travel, which is outward on a counter-clockwise
// loop: an edge along +x gives (0, -1). Coinciding points give zero instead of a division by zero.
glm::vec2 EdgeNormal(glm::vec2 from, glm::vec2 to) {
    const glm::vec2 edge = to - from;
    const float length = glm::length(edge);
    return length > 0.0f ? glm::vec2(edge.y, -edge.x) / length : glm::vec2(0.0f);
}

}  // namespace

// A radius of 50 pixels has a circumference of about 314, so 79 segments. The limits take over
// below roughly 10 pixels and above roughly 102.
int CircleSegments(float radiusPixels) {
    const float circumference = Tau * std::max(radiusPixels, 0.0f);
    return std::clamp(static_cast<int>(std::ceil(circumference / MaxEdgePixels)), 16, 160);
}

std::vector<glm::vec2> RectangleOutline(glm::vec2 min, glm::vec2 max) {
    return {min, {max.x, min.y}, max, {min.x, max.y}};
}

std::vector<glm::vec2> RoundedRectOutline(glm::vec2 min, glm::vec2 max, float radius, int segmentsPerCorner) {
    const glm::vec2 size = max - min;
    // A 200 by 40 bar asked for radius 24 gets 20: its ends become half circles and neighbouring
    // arcs meet in the same point, which FillConvex merges.
    radius = std::min(radius, 0.5f * std::min(size.x, size.y));
    if (radius <= 0.0f || segmentsPerCorner < 1) return RectangleOutline(min, max);
    constexpr float Quarter = Tau * 0.25f;
    std::vector<glm::vec2> points;
    // Starts at the lower right corner, facing down. Each arc begins at the angle where the last
    // one ended, so the straight sides are simply the gaps between arcs.
    AppendArc(points, {max.x - radius, min.y + radius}, radius, -Quarter, 0.0f, segmentsPerCorner);
    AppendArc(points, {max.x - radius, max.y - radius}, radius, 0.0f, Quarter, segmentsPerCorner);
    AppendArc(points, {min.x + radius, max.y - radius}, radius, Quarter, 2.0f * Quarter, segmentsPerCorner);
    AppendArc(points, {min.x + radius, min.y + radius}, radius, 2.0f * Quarter, 3.0f * Quarter, segmentsPerCorner);
    return points;
}

std::vector<glm::vec2> CircleOutline(glm::vec2 center, float radius, int segments) {
    std::vector<glm::vec2> points;
    points.reserve(static_cast<size_t>(segments));
    // Stops short of the full turn, which would repeat the first point; FillConvex closes the loop
    // itself.
    for (int i = 0; i < segments; ++i) {
        const float angle = Tau * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back(center + radius * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

std::vector<glm::vec2> CapsuleOutline(glm::vec2 a, glm::vec2 b, float radius, int segmentsPerEnd) {
    const glm::vec2 axis = b - a;
    // When both ends coincide any heading will do, as the two half circles then form a full
    // circle.
    const float heading = glm::length(axis) > 0.0f ? std::atan2(axis.y, axis.x) : 0.0f;
    constexpr float Half = Tau * 0.5f;
    std::vector<glm::vec2> points;
    AppendArc(points, b, radius, heading - Half * 0.5f, heading + Half * 0.5f, segmentsPerEnd);
    AppendArc(points, a, radius, heading + Half * 0.5f, heading + Half * 1.5f, segmentsPerEnd);
    return points;
}

// Needs a convex, counter-clockwise outline; fewer than three distinct points add nothing.
void FillConvex(UiMesh& mesh, std::span<const glm::vec2> outline, glm::vec4 color, float feather) {
    // Points closer than a hundredth of a pixel are one: the arcs of a stadium meet at points that differ by
    // rounding, and the sliver between them, folded over by the rasteriser's snapping, would blend twice where
    // a multisampled target samples it.
    const float same = std::max(feather * 0.01f, 1e-6f);
    std::vector<glm::vec2> points;
    points.reserve(outline.size());
    for (const glm::vec2& point : outline)
        if (points.empty() || glm::distance(points.back(), point) > same) points.push_back(point);
    while (points.size() > 1 && glm::distance(points.front(), points.back()) <= same) points.pop_back();
    const size_t count = points.size();
    if (count < 3) return;

    // The mesh may already hold other shapes, so indices count from here. Each point adds a pair:
    // solid inner vertex at first + 2i, transparent outer one right after it.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (size_t i = 0; i < count; ++i) {
        const glm::vec2 previous = points[(i + count - 1) % count];
        const glm::vec2 current = points[i];
        const glm::vec2 next = points[(i + 1) % count];
        // Dividing the averaged normal by its squared length moves both adjoining edges by the
        // same distance. At a square corner, (0, -1) and (1, 0) average to (0.5, -0.5), squared
        // length 0.5, giving (1, -1). Nearly opposite normals cancel out and skip the division.
        glm::vec2 miter = 0.5f * (EdgeNormal(previous, current) + EdgeNormal(current, next));
        const float lengthSquared = glm::dot(miter, miter);
        if (lengthSquared > 1e-6f) miter *= std::min(1.0f / lengthSquared, MaxMiterScale);
        const glm::vec2 reach = miter * (feather * 0.5f);
        mesh.AddVertex(current - reach, color);
        mesh.AddVertex(current + reach, Transparent(color));
    }
    const auto count32 = static_cast<std::uint32_t>(count);
    // The interior fans out from the centroid rather than from a corner: a corner fan of a long rounded bar
    // has slivers almost collinear with the straight edges, which the rasteriser's vertex snapping can fold
    // over, and with culling off a folded sliver blends twice (dark specks in translucent shapes).
    glm::vec2 centroid(0.0f);
    for (size_t i = 0; i < count; ++i) centroid += mesh.vertices[first + 2 * i].position;
    const std::uint32_t centre = mesh.AddVertex(centroid / static_cast<float>(count), color);
    for (std::uint32_t i = 0; i < count32; ++i)
        mesh.AddTriangle(centre, first + 2 * i, first + 2 * ((i + 1) % count32));
    // Without a feather the inner and outer vertices coincide, so the strip would have no area.
    if (feather <= 0.0f) return;
    for (std::uint32_t i = 0; i < count32; ++i) {
        const std::uint32_t next = (i + 1) % count32;
        const std::uint32_t inner = first + 2 * i, outer = inner + 1;
        const std::uint32_t nextInner = first + 2 * next, nextOuter = nextInner + 1;
        mesh.AddTriangle(inner, outer, nextOuter);
        mesh.AddTriangle(inner, nextOuter, nextInner);
    }
}

void FillRing(UiMesh& mesh, glm::vec2 center, float outerRadius, float innerRadius, glm::vec4 color, float feather,
              int segments) {
    innerRadius = std::clamp(innerRadius, 0.0f, outerRadius);
    if (outerRadius <= 0.0f || segments < 3) return;
    // Capped at half the band's width so the two solid circles cannot cross: radii 10 and 9 with
    // feather 4 give 0.5, and both land on 9.5.
    const float halfFeather = std::min(feather * 0.5f, 0.5f * (outerRadius - innerRadius));
    // Four circles from the outside in: outer fade, outer solid, inner solid, inner fade.
    const float radii[4] = {outerRadius + halfFeather, outerRadius - halfFeather, innerRadius + halfFeather,
                            std::max(innerRadius - halfFeather, 0.0f)};
    const glm::vec4 colors[4] = {Transparent(color), color, color, Transparent(color)};
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int i = 0; i < segments; ++i) {
        const float angle = Tau * static_cast<float>(i) / static_cast<float>(segments);
        const glm::vec2 direction{std::cos(angle), std::sin(angle)};
        for (int ringIndex = 0; ringIndex < 4; ++ringIndex)
            mesh.AddVertex(center + direction * radii[ringIndex], colors[ringIndex]);
    }
    const auto segments32 = static_cast<std::uint32_t>(segments);
    // Each step joins two neighbouring spokes of four vertices, the modulo tying the last to the
    // first. The three bands are fade, solid, fade, so 16 segments make 96 triangles.
    for (std::uint32_t i = 0; i < segments32; ++i) {
        const std::uint32_t here = first + 4 * i;
        const std::uint32_t next = first + 4 * ((i + 1) % segments32);
        for (std::uint32_t band = 0; band < 3; ++band) {
            mesh.AddTriangle(here + band, next + band, next + band + 1);
            mesh.AddTriangle(here + band, next + band + 1, here + band + 1);
        }
    }
}

}  // namespace engine
