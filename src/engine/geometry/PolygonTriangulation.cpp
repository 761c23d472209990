#include "engine/geometry/PolygonTriangulation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Log.h"

namespace engine {

namespace {

// The geometry runs in double precision: the cut is recomputed every step and must not crack where
// neighbouring sectors meet, and the output is rounded to float only once.
using Vec = glm::dvec2;

double Cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }

double SignedArea(const std::vector<Vec>& polygon) {
    double twice = 0.0;
    for (std::size_t i = 0, n = polygon.size(); i < n; ++i) twice += Cross(polygon[i], polygon[(i + 1) % n]);
    return twice * 0.5;
}

Vec Centroid(const std::vector<Vec>& polygon) {
    double twiceArea = 0.0;
    Vec weighted{0.0};
    for (std::size_t i = 0, n = polygon.size(); i < n; ++i) {
        const Vec a = polygon[i];
        const Vec b = polygon[(i + 1) % n];
        const double cross = Cross(a, b);
        twiceArea += cross;
        weighted += (a + b) * cross;
    }
    if (std::abs(twiceArea) > 0.0) return weighted / (3.0 * twiceArea);
    Vec mean{0.0};
    for (Vec p : polygon) mean += p;
    return polygon.empty() ? mean : mean / static_cast<double>(polygon.size());
}

// Drops repeated points (also across the closing edge) and winds the polygon counter-clockwise.
std::vector<Vec> CleanCounterClockwise(std::span<const glm::vec2> points, double tolerance) {
    std::vector<Vec> polygon;
    polygon.reserve(points.size());
    for (glm::vec2 p : points) {
        const Vec point(p);
        if (!std::isfinite(point.x) || !std::isfinite(point.y)) continue;
        if (polygon.empty() || glm::distance(polygon.back(), point) > tolerance) polygon.push_back(point);
    }
    while (polygon.size() > 1 && glm::distance(polygon.front(), polygon.back()) <= tolerance) polygon.pop_back();
    if (SignedArea(polygon) < 0.0) std::reverse(polygon.begin(), polygon.end());
    return polygon;
}

bool IsConvex(const std::vector<Vec>& polygon, double tolerance) {
    for (std::size_t i = 0, n = polygon.size(); i < n; ++i) {
        const Vec a = polygon[i];
        const Vec b = polygon[(i + 1) % n];
        const Vec c = polygon[(i + 2) % n];
        if (Cross(b - a, c - b) < -tolerance * glm::length(b - a)) return false;
    }
    return true;
}

// Distance of p from the line through a and b, positive on its left.
double SideOf(Vec a, Vec b, Vec p) { return Cross(b - a, p - a) / glm::length(b - a); }

bool InsideWithMargin(const std::vector<Vec>& convex, Vec point, double margin) {
    for (std::size_t i = 0, n = convex.size(); i < n; ++i)
        if (SideOf(convex[i], convex[(i + 1) % n], point) <= margin) return false;
    return true;
}

// Sutherland-Hodgman: the part of subject inside a convex counter-clockwise polygon.
std::vector<Vec> ClipToConvex(std::vector<Vec> subject, const std::vector<Vec>& convex) {
    std::vector<Vec> next;
    for (std::size_t e = 0, m = convex.size(); e < m && !subject.empty(); ++e) {
        const Vec a = convex[e];
        const Vec b = convex[(e + 1) % m];
        next.clear();
        for (std::size_t i = 0, n = subject.size(); i < n; ++i) {
            const Vec p = subject[i];
            const Vec q = subject[(i + 1) % n];
            const double sp = SideOf(a, b, p);
            const double sq = SideOf(a, b, q);
            if (sp >= 0.0) next.push_back(p);
            if ((sp >= 0.0) != (sq >= 0.0)) next.push_back(p + (q - p) * (sp / (sp - sq)));
        }
        subject.swap(next);
    }
    return subject;
}

struct RayHit {
    Vec point;
    double distance;  // along the ray, in units of its direction's length
    std::size_t edge;  // the outline edge hit, from vertex edge to edge + 1
    bool atVertex;     // the hit is the edge's first vertex itself
};

// Where the ray from an inside point meets the convex outline. A hit within snap of an outline corner becomes
// that corner: a hit just beside it would leave a sliver between the two in the sector, thinner than float
// vertices tell apart, so that the physics could no longer see which triangles meet there.
RayHit CastToOutline(const std::vector<Vec>& outline, Vec origin, Vec direction, double snap) {
    RayHit best{origin, 0.0, 0, false};
    double bestDistance = INFINITY;
    for (std::size_t e = 0, m = outline.size(); e < m; ++e) {
        const Vec a = outline[e];
        const Vec edge = outline[(e + 1) % m] - a;
        const double denominator = Cross(direction, edge);
        if (std::abs(denominator) <= 0.0) continue;
        const double distance = Cross(a - origin, edge) / denominator;
        const double along = Cross(a - origin, direction) / denominator;
        const double tolerance = snap / glm::length(edge);
        if (distance <= 0.0 || along < -tolerance || along > 1.0 + tolerance || distance >= bestDistance) continue;
        bestDistance = distance;
        best = {origin + direction * distance, distance, e, false};
        if (along >= 1.0 - tolerance) best = {outline[(e + 1) % m], distance, (e + 1) % m, true};
        else if (along <= tolerance) best = {a, distance, e, true};
    }
    return best;
}

// Accumulates the output mesh: counter-clockwise triangles in, clockwise triangles out (see the header).
class MeshWriter {
public:
    explicit MeshWriter(TriangleMesh& mesh, double areaTolerance) : mesh(mesh), areaTolerance(areaTolerance) {
        mesh.Clear();
    }

    std::uint32_t Add(Vec point) {
        points.push_back(point);
        mesh.vertices.emplace_back(static_cast<float>(point.x), static_cast<float>(point.y), 0.0f);
        return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
    }
    Vec Point(std::uint32_t index) const { return points[index]; }

    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        if (Cross(points[b] - points[a], points[c] - points[a]) * 0.5 <= areaTolerance) return;
        mesh.indices.insert(mesh.indices.end(), {a, c, b});
    }

    // A convex polygon given by vertex indices, fanned from a new vertex at its centroid: unlike a fan from
    // one of its corners this stays conforming when several of its vertices lie on one straight side.
    void CentroidFan(const std::vector<std::uint32_t>& polygon) {
        if (polygon.size() < 3) return;
        std::vector<Vec> corners;
        for (std::uint32_t index : polygon) corners.push_back(points[index]);
        if (SignedArea(corners) <= areaTolerance) return;
        const std::uint32_t centre = Add(Centroid(corners));
        for (std::size_t i = 0, n = polygon.size(); i < n; ++i) Triangle(centre, polygon[i], polygon[(i + 1) % n]);
    }

private:
    TriangleMesh& mesh;
    std::vector<Vec> points;
    double areaTolerance;
};

struct Tolerances {
    double length;
    double area;
    double cornerSnap;  // see CastToOutline
};

void FillOutline(const std::vector<Vec>& outline, MeshWriter& writer) {
    std::vector<std::uint32_t> polygon;
    for (Vec p : outline) polygon.push_back(writer.Add(p));
    writer.CentroidFan(polygon);
}

// Outline corners met walking counter-clockwise from the hit of one ray to the hit of the next.
template <class Visit>
void ForEachCornerBetween(const std::vector<Vec>& outline, const RayHit& from, const RayHit& to, Visit visit) {
    const std::size_t m = outline.size();
    const std::size_t count = (to.edge + m - from.edge) % m;
    for (std::size_t k = 1; k <= count; ++k) {
        const std::size_t corner = (from.edge + k) % m;
        if (k == count && to.atVertex) break;  // that corner is the next ray's hit itself
        visit(outline[corner]);
    }
}

bool StarShaped(const std::vector<Vec>& hole, Vec centre) {
    for (std::size_t i = 0, n = hole.size(); i < n; ++i)
        if (Cross(hole[i] - centre, hole[(i + 1) % n] - centre) <= 0.0) return false;
    return true;
}

// The opening lies inside the outline with room to spare: rim, ring and outline hits on every ray.
void TriangulateWithRing(const std::vector<Vec>& outline, const std::vector<Vec>& hole, Vec centre,
                         const Tolerances& tolerances, MeshWriter& writer) {
    const std::size_t n = hole.size();
    std::vector<RayHit> hits(n);
    std::vector<std::uint32_t> rim(n), ring(n), edge(n);
    for (std::size_t i = 0; i < n; ++i) {
        hits[i] = CastToOutline(outline, centre, hole[i] - centre, tolerances.cornerSnap);
        const double rimToOutline = glm::distance(hole[i], hits[i].point);
        const double share = std::min(PolygonTriangulation::RingMaxShare, (PolygonTriangulation::RingScale - 1.0) *
                                                            glm::distance(hole[i], centre) / rimToOutline);
        rim[i] = writer.Add(hole[i]);
        ring[i] = writer.Add(hole[i] + (hits[i].point - hole[i]) * share);
        edge[i] = writer.Add(hits[i].point);
    }
    std::vector<std::uint32_t> corners;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        writer.Triangle(rim[i], ring[i], ring[j]);
        writer.Triangle(rim[i], ring[j], rim[j]);
        // The sector beyond the ring is convex and no three of its vertices are collinear with ring[i]: a
        // plain fan from it.
        corners.clear();
        ForEachCornerBetween(outline, hits[i], hits[j], [&](Vec corner) { corners.push_back(writer.Add(corner)); });
        std::uint32_t previous = edge[i];
        for (std::uint32_t corner : corners) {
            writer.Triangle(ring[i], previous, corner);
            previous = corner;
        }
        writer.Triangle(ring[i], previous, edge[j]);
        writer.Triangle(ring[i], edge[j], ring[j]);
    }
}

// The opening touches or leaves the outline: it has been clipped to it, so every rim point lies inside or on
// the outline. Each sector is the part of its wedge beyond the rim chord, convex, built exactly from the
// points it shares with its neighbours (rim and outline hits on the rays) plus its own outline corners and
// crossings.
void TriangulateClipped(const std::vector<Vec>& outline, const std::vector<Vec>& hole, Vec centre,
                        const Tolerances& tolerances, MeshWriter& writer) {
    const std::size_t n = hole.size();
    std::vector<RayHit> hits(n);
    std::vector<bool> rayOpen(n);  // the ray leaves the opening before it leaves the outline
    std::vector<std::uint32_t> rim(n), edge(n);
    for (std::size_t i = 0; i < n; ++i) {
        hits[i] = CastToOutline(outline, centre, hole[i] - centre, tolerances.cornerSnap);
        rayOpen[i] = glm::distance(hole[i], hits[i].point) > tolerances.length && hits[i].distance > 1.0;
        if (rayOpen[i]) {
            rim[i] = writer.Add(hole[i]);
            edge[i] = writer.Add(hits[i].point);
        }
    }
    std::vector<std::uint32_t> polygon;
    std::vector<Vec> walk;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const Vec a = hole[i];
        const Vec b = hole[j];
        polygon.clear();
        if (rayOpen[i]) polygon.insert(polygon.end(), {rim[i], edge[i]});
        walk.assign(1, hits[i].point);
        ForEachCornerBetween(outline, hits[i], hits[j], [&](Vec corner) { walk.push_back(corner); });
        walk.push_back(hits[j].point);
        // Keep the stretch of outline beyond the chord; the two ends are judged by their rays so that this
        // sector and its neighbours agree on them exactly.
        auto beyond = [&](std::size_t k) {
            if (k == 0) return static_cast<bool>(rayOpen[i]);
            if (k == walk.size() - 1) return static_cast<bool>(rayOpen[j]);
            return SideOf(a, b, walk[k]) < 0.0;
        };
        auto pushIfApart = [&](Vec point) {
            if (polygon.empty() || glm::distance(writer.Point(polygon.back()), point) > tolerances.length)
                polygon.push_back(writer.Add(point));
        };
        for (std::size_t k = 0; k + 1 < walk.size(); ++k) {
            const bool here = beyond(k);
            const bool there = beyond(k + 1);
            if (here != there) {
                const double sideHere = SideOf(a, b, walk[k]);
                const double sideThere = SideOf(a, b, walk[k + 1]);
                const double span = sideHere - sideThere;
                const double t = std::abs(span) > 0.0 ? std::clamp(sideHere / span, 0.0, 1.0) : 0.5;
                pushIfApart(walk[k] + (walk[k + 1] - walk[k]) * t);
            }
            if (there && k + 2 < walk.size()) pushIfApart(walk[k + 1]);
        }
        if (rayOpen[j]) {
            while (!polygon.empty() && glm::distance(writer.Point(polygon.back()), hits[j].point) <= tolerances.length)
                polygon.pop_back();
            polygon.insert(polygon.end(), {edge[j], rim[j]});
        }
        writer.CentroidFan(polygon);
    }
}

}  // namespace

void PolygonTriangulation::Triangulate(std::span<const glm::vec2> outlinePoints, std::span<const glm::vec2> holePoints,
                                       TriangleMesh& mesh) {
    // Tolerances follow the floor's size, so a metre-sized test floor and a hundred-metre level behave alike.
    double extent = 0.0;
    for (glm::vec2 p : outlinePoints)
        if (std::isfinite(p.x) && std::isfinite(p.y)) extent = std::max({extent, std::abs(double(p.x)), std::abs(double(p.y))});
    // The corner snap sits well above float resolution (about 1e-7 of the extent) and above Bullet's
    // equal-vertex distance (0.1 mm) on a floor of a few metres or more, and far below anything visible.
    const Tolerances tolerances{1e-9 * std::max(extent, 1.0), 1e-14 * std::max(extent * extent, 1.0),
                                1e-5 * std::max(extent, 1.0)};

    MeshWriter writer(mesh, tolerances.area);
    const std::vector<Vec> outline = CleanCounterClockwise(outlinePoints, tolerances.length);
    if (outline.size() < 3 || SignedArea(outline) <= tolerances.area) return;
    if (!IsConvex(outline, tolerances.length)) {
        Log::Error("floor outline is not convex: no floor mesh built");
        return;
    }
    std::vector<Vec> hole = CleanCounterClockwise(holePoints, tolerances.length);
    if (hole.size() < 3 || SignedArea(hole) <= tolerances.area) return FillOutline(outline, writer);

    const double margin = 1e-6 * std::max(extent, 1.0);
    const bool wellInside = std::all_of(hole.begin(), hole.end(), [&](Vec p) { return InsideWithMargin(outline, p, margin); });
    if (!wellInside) {
        hole = ClipToConvex(std::move(hole), outline);
        std::vector<Vec> cleaned;
        for (Vec p : hole)
            if (cleaned.empty() || glm::distance(cleaned.back(), p) > tolerances.length) cleaned.push_back(p);
        while (cleaned.size() > 1 && glm::distance(cleaned.front(), cleaned.back()) <= tolerances.length) cleaned.pop_back();
        hole.swap(cleaned);
        if (hole.size() < 3 || SignedArea(hole) <= tolerances.area) return FillOutline(outline, writer);
    }
    const Vec centre = Centroid(hole);
    if (!StarShaped(hole, centre)) {
        Log::Warning("floor opening is not star-shaped around its centre: floor left closed");
        return FillOutline(outline, writer);
    }
    if (wellInside) TriangulateWithRing(outline, hole, centre, tolerances, writer);
    else TriangulateClipped(outline, hole, centre, tolerances, writer);
}

}  // namespace engine
