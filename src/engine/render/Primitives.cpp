/*
 * Builds each primitive as a flat list of corners, three per triangle, and makes a Mesh of it. The
 * public functions hold the result in a local static, so the first call builds the mesh and later
 * ones return the same pointer. Corner order alone decides which side is the front, so the order
 * of arguments to AddTriangle and AddQuad matters throughout.
 */
#include "engine/render/Primitives.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <vector>

namespace engine::Primitives {
namespace {

// Few sides on purpose: the facets are the look.
constexpr int RoundSides = 16;       // sides of cylinders, cones and discs
constexpr int SphereSegments = 14;   // around the equator
// Being odd, this puts a band across the equator rather than a ring of corners on it: rings 4 and
// 5 lie at -10 and +10 degrees, where the radius is about 0.492.
constexpr int SphereRings = 9;       // pole to pole
constexpr float Half = 0.5f;         // every primitive is one unit across

using Triangles = std::vector<glm::vec3>;

// Front facing where cross(b - a, c - a) points. (push_back, not insert of a list: GCC 12 at -O3 warns falsely.)
void AddTriangle(Triangles& out, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    out.push_back(a);
    out.push_back(b);
    out.push_back(c);
}

// p0..p3 in order around the quad, front facing where cross(p1 - p0, p2 - p0) points.
void AddQuad(Triangles& out, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3) {
    // Both triangles share the diagonal from p0 to p2 and run the same way round, so they face the
    // same side.
    AddTriangle(out, p0, p1, p2);
    AddTriangle(out, p0, p2, p3);
}

// Index 0 lies on +x and the angle runs towards +z. An index equal to sides comes back to the
// start, up to rounding, which lets callers pass i + 1 without wrapping.
glm::vec3 OnCircle(int index, int sides, float radius, float y) {
    const float angle = glm::two_pi<float>() * static_cast<float>(index) / static_cast<float>(sides);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

void AddCap(Triangles& out, float y, bool facingUp) {
    const glm::vec3 centre{0.0f, y, 0.0f};
    for (int i = 0; i < RoundSides; ++i) {
        const glm::vec3 a = OnCircle(i, RoundSides, Half, y), b = OnCircle(i + 1, RoundSides, Half, y);
        // Since b lies further from x towards z than a, and cross(z, x) is +y, taking b before a
        // faces up.
        if (facingUp)
            AddTriangle(out, centre, b, a);
        else
            AddTriangle(out, centre, a, b);
    }
}

std::shared_ptr<const Mesh> BuildBox() {
    Triangles out;
    const glm::vec3 axes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (const glm::vec3& axis : axes) {
        for (float sign : {1.0f, -1.0f}) {
            const glm::vec3 normal = axis * sign;
            // The tangent only has to be perpendicular to the normal: x serves the top and bottom,
            // y the four sides. With bitangent = cross(normal, tangent), cross(tangent, bitangent)
            // is the normal again, so the corner order below faces outwards for both signs.
            const glm::vec3 tangent = normal.y != 0.0f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
            const glm::vec3 bitangent = glm::cross(normal, tangent);
            const glm::vec3 c = normal * Half, t = tangent * Half, b = bitangent * Half;
            AddQuad(out, c - t - b, c + t - b, c + t + b, c - t + b);
        }
    }
    return std::make_shared<const Mesh>(out);
}

std::shared_ptr<const Mesh> BuildCylinder() {
    Triangles out;
    // Up one edge, then on to the next: at index 0 that is cross(y, z) = +x, which points
    // outwards.
    for (int i = 0; i < RoundSides; ++i)
        AddQuad(out, OnCircle(i, RoundSides, Half, -Half), OnCircle(i, RoundSides, Half, Half),
                OnCircle(i + 1, RoundSides, Half, Half), OnCircle(i + 1, RoundSides, Half, -Half));
    AddCap(out, Half, true);
    AddCap(out, -Half, false);
    return std::make_shared<const Mesh>(out);
}

std::shared_ptr<const Mesh> BuildSphere() {
    Triangles out;
    auto point = [](int ring, int segment) {
        // Ring 0 is the south pole at -90 degrees and ring 9 the north pole at +90. The cast
        // matters, as an integer division would give 0 for every ring below 9.
        const float latitude = glm::pi<float>() * (static_cast<float>(ring) / SphereRings - 0.5f);
        return OnCircle(segment, SphereSegments, Half * std::cos(latitude), Half * std::sin(latitude));
    };
    for (int ring = 0; ring < SphereRings; ++ring)
        for (int segment = 0; segment < SphereSegments; ++segment)
            AddQuad(out, point(ring, segment), point(ring + 1, segment), point(ring + 1, segment + 1),
                    point(ring, segment + 1));
    return std::make_shared<const Mesh>(out);  // the degenerate halves of the pole quads are dropped
}

std::shared_ptr<const Mesh> BuildCone() {
    Triangles out;
    const glm::vec3 tip{0.0f, Half, 0.0f};
    // The same order as the cylinder's sides, with the tip in place of both upper corners.
    for (int i = 0; i < RoundSides; ++i)
        AddTriangle(out, OnCircle(i, RoundSides, Half, -Half), tip, OnCircle(i + 1, RoundSides, Half, -Half));
    AddCap(out, -Half, false);
    return std::make_shared<const Mesh>(out);
}

// A single cap, so with back faces culled it shows only from above.
std::shared_ptr<const Mesh> BuildDisc() {
    Triangles out;
    AddCap(out, 0.0f, true);
    return std::make_shared<const Mesh>(out);
}

std::shared_ptr<const Mesh> BuildQuad() {
    Triangles out;
    // The first two edges are (0, 1, 0) and (1, 1, 0), whose cross product is (0, 0, -1).
    AddQuad(out, {-Half, -Half, 0}, {-Half, Half, 0}, {Half, Half, 0}, {Half, -Half, 0});
    return std::make_shared<const Mesh>(out);
}

}  // namespace

std::shared_ptr<const Mesh> Box() {
    // The static keeps its own reference, so the mesh stays alive when the last object using it is
    // gone.
    static const auto mesh = BuildBox();
    return mesh;
}
std::shared_ptr<const Mesh> Cylinder() {
    static const auto mesh = BuildCylinder();
    return mesh;
}
std::shared_ptr<const Mesh> Sphere() {
    static const auto mesh = BuildSphere();
    return mesh;
}
std::shared_ptr<const Mesh> Cone() {
    static const auto mesh = BuildCone();
    return mesh;
}
std::shared_ptr<const Mesh> Disc() {
    static const auto mesh = BuildDisc();
    return mesh;
}
std::shared_ptr<const Mesh> Quad() {
    static const auto mesh = BuildQuad();
    return mesh;
}

}  // namespace engine::Primitives
