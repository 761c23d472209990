#include "engine/geometry/PolygonTriangulation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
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
    std::uint32_t Count() const { return static_cast<std::uint32_t>(points.size()); }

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

// The opening cut out of a convex outline, every sector reaching out to the outline itself.
void CutOpening(const std::vector<Vec>& outline, std::vector<Vec> hole, double extent, const Tolerances& tolerances,
                MeshWriter& writer) {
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

// The strip between two closed loops around a centre, both counter-clockwise and star-shaped around it, the
// inner one well inside the outer: each step advances along whichever loop comes next by angle.
void Zip(const std::vector<std::uint32_t>& inner, const std::vector<std::uint32_t>& outer, Vec centre,
         MeshWriter& writer) {
    const Vec first = writer.Point(inner[0]) - centre;
    const double from = std::atan2(first.y, first.x);
    // Angles counter-clockwise from the inner loop's first point, in [0, 2 pi).
    const auto anglesOf = [&](const std::vector<std::uint32_t>& loop) {
        std::vector<double> angles(loop.size());
        for (std::size_t k = 0; k < loop.size(); ++k) {
            const Vec d = writer.Point(loop[k]) - centre;
            double angle = std::atan2(d.y, d.x) - from;
            while (angle < 0.0) angle += 2.0 * std::numbers::pi;
            while (angle >= 2.0 * std::numbers::pi) angle -= 2.0 * std::numbers::pi;
            angles[k] = angle;
        }
        return angles;
    };
    std::vector<double> innerAngles = anglesOf(inner);
    const std::vector<double> outerAngles = anglesOf(outer);
    innerAngles[0] = 0.0;
    const std::size_t n = inner.size();
    const std::size_t m = outer.size();
    const std::size_t start =
        static_cast<std::size_t>(std::min_element(outerAngles.begin(), outerAngles.end()) - outerAngles.begin());
    const auto innerAngle = [&](std::size_t i) { return i >= n ? 2.0 * std::numbers::pi : innerAngles[i]; };
    const auto outerAngle = [&](std::size_t j) {
        return outerAngles[(start + j) % m] + (j >= m ? 2.0 * std::numbers::pi : 0.0);
    };
    std::size_t i = 0, j = 0;
    while (i < n || j < m) {
        const std::uint32_t a = inner[i % n];
        const std::uint32_t b = outer[(start + j) % m];
        if (j >= m || (i < n && innerAngle(i + 1) <= outerAngle(j + 1))) {
            writer.Triangle(a, b, inner[(i + 1) % n]);
            ++i;
        } else {
            writer.Triangle(a, b, outer[(start + j + 1) % m]);
            ++j;
        }
    }
}

// An axis-aligned rectangle, as its lowest and highest corners.
struct Box {
    Vec low, high;
};

std::optional<Box> AxisAlignedRectangle(const std::vector<Vec>& outline) {
    if (outline.size() != 4) return std::nullopt;
    Box box{outline[0], outline[0]};
    for (Vec p : outline) box = {glm::min(box.low, p), glm::max(box.high, p)};
    for (Vec p : outline)
        if ((p.x != box.low.x && p.x != box.high.x) || (p.y != box.low.y && p.y != box.high.y)) return std::nullopt;
    return box;
}

// Inside a square patch centred on an opening that lies well inside the floor: the rim, rings of the opening's
// shape with half the points of the one inside each (as long as that leaves more than PatchRingPoints), and
// the patch's corners and side middles.
void FillPatch(const std::vector<Vec>& hole, Vec centre, const Box& patch, MeshWriter& writer,
               std::vector<std::uint32_t>& boundary) {
    std::vector<std::uint32_t> loop, next;
    for (Vec p : hole) loop.push_back(writer.Add(p));
    std::vector<std::size_t> rays(hole.size());
    for (std::size_t i = 0; i < rays.size(); ++i) rays[i] = i;
    double scale = PolygonTriangulation::PatchFirstRing;
    do {
        if (rays.size() > PolygonTriangulation::PatchRingPoints) {
            std::vector<std::size_t> kept;
            for (std::size_t i = 0; i < rays.size(); i += 2) kept.push_back(rays[i]);
            rays.swap(kept);
        }
        next.clear();
        for (std::size_t ray : rays) next.push_back(writer.Add(centre + (hole[ray] - centre) * scale));
        Zip(loop, next, centre, writer);
        loop.swap(next);
        scale *= PolygonTriangulation::PatchRingGrowth;
    } while (rays.size() > PolygonTriangulation::PatchRingPoints);
    const Vec middle = (patch.low + patch.high) * 0.5;
    boundary.clear();
    for (Vec p : {Vec(patch.low.x, patch.low.y), Vec(middle.x, patch.low.y), Vec(patch.high.x, patch.low.y),
                  Vec(patch.high.x, middle.y), Vec(patch.high.x, patch.high.y), Vec(middle.x, patch.high.y),
                  Vec(patch.low.x, patch.high.y), Vec(patch.low.x, middle.y)})
        boundary.push_back(writer.Add(p));
    Zip(loop, boundary, centre, writer);
}

// A floor that is an axis-aligned rectangle gets its fine triangles only in a square patch around the opening:
// the rest is a 3 x 3 grid of large rectangles around the patch, each joined to the patch's own boundary
// vertices, so a body away from the opening touches a few triangles instead of long slivers that fan out
// from the rim to the floor's edge. A patch that does not fit inside the floor is clipped to it and cut by
// CutOpening. False when the outline is not such a rectangle.
bool TriangulateLocally(const std::vector<Vec>& outline, const std::vector<Vec>& hole, double extent,
                        const Tolerances& tolerances, MeshWriter& writer) {
    const std::optional<Box> floor = AxisAlignedRectangle(outline);
    if (!floor) return false;
    const Vec centre = Centroid(hole);
    double radius = 0.0;
    for (Vec p : hole) radius = std::max(radius, glm::distance(p, centre));
    const double half = PolygonTriangulation::PatchScale * radius;
    Box patch{centre - Vec(half), centre + Vec(half)};
    const double margin = 1e-6 * std::max(extent, 1.0);
    const bool inside = patch.low.x >= floor->low.x + margin && patch.low.y >= floor->low.y + margin &&
                        patch.high.x <= floor->high.x - margin && patch.high.y <= floor->high.y - margin;
    const std::uint32_t firstPatchVertex = writer.Count();
    std::vector<std::uint32_t> boundary;
    if (inside && StarShaped(hole, centre)) {
        FillPatch(hole, centre, patch, writer, boundary);
    } else {
        patch = {glm::max(patch.low, floor->low), glm::min(patch.high, floor->high)};
        if (patch.high.x - patch.low.x <= tolerances.length || patch.high.y - patch.low.y <= tolerances.length)
            return false;  // the opening lies off the floor
        const std::vector<Vec> patchOutline{patch.low, {patch.high.x, patch.low.y}, patch.high, {patch.low.x, patch.high.y}};
        CutOpening(patchOutline, hole, extent, tolerances, writer);
    }

    // The grid's lines; a row or column of zero width (the patch against the floor's edge) has no cells.
    const double xs[4] = {floor->low.x, patch.low.x, patch.high.x, floor->high.x};
    const double ys[4] = {floor->low.y, patch.low.y, patch.high.y, floor->high.y};
    const double onLine = 1e-6 * std::max(extent, 1.0);
    // The patch's vertices on its boundary, which the cells beside it must share: found by position.
    std::vector<std::uint32_t> patchEdge;
    for (std::uint32_t v = firstPatchVertex, end = writer.Count(); v < end; ++v) {
        const Vec p = writer.Point(v);
        const bool onSide = std::abs(p.x - patch.low.x) <= onLine || std::abs(p.x - patch.high.x) <= onLine ||
                            std::abs(p.y - patch.low.y) <= onLine || std::abs(p.y - patch.high.y) <= onLine;
        if (onSide) patchEdge.push_back(v);
    }
    std::uint32_t nodes[4][4];
    bool made[4][4] = {};
    const auto node = [&](int a, int b) {
        if (!made[a][b]) {
            const Vec p(xs[a], ys[b]);
            nodes[a][b] = std::numeric_limits<std::uint32_t>::max();
            for (std::uint32_t v : patchEdge)
                if (glm::distance(writer.Point(v), p) <= onLine) nodes[a][b] = v;
            if (nodes[a][b] == std::numeric_limits<std::uint32_t>::max()) nodes[a][b] = writer.Add(p);
            made[a][b] = true;
        }
        return nodes[a][b];
    };
    // The patch vertices strictly inside one of its sides, in the order met walking from one end to the other.
    const auto along = [&](Vec from, Vec to) {
        std::vector<std::pair<double, std::uint32_t>> found;
        const Vec direction = to - from;
        const double length = glm::length(direction);
        for (std::uint32_t v : patchEdge) {
            const Vec d = writer.Point(v) - from;
            if (std::abs(Cross(direction, d)) / length > onLine) continue;
            const double t = glm::dot(d, direction) / (length * length);
            if (t * length > onLine && (1.0 - t) * length > onLine) found.emplace_back(t, v);
        }
        std::sort(found.begin(), found.end());
        std::vector<std::uint32_t> ordered;
        for (const auto& [t, v] : found)
            if (ordered.empty() || glm::distance(writer.Point(ordered.back()), writer.Point(v)) > onLine) ordered.push_back(v);
        return ordered;
    };
    std::vector<std::uint32_t> cell;
    for (int a = 0; a < 3; ++a) {
        for (int b = 0; b < 3; ++b) {
            if ((a == 1 && b == 1) || xs[a + 1] - xs[a] <= onLine || ys[b + 1] - ys[b] <= onLine) continue;
            // Counter-clockwise from the lower left corner; a side that borders the patch carries its vertices.
            const int corners[4][2] = {{a, b}, {a + 1, b}, {a + 1, b + 1}, {a, b + 1}};
            cell.clear();
            for (int k = 0; k < 4; ++k) {
                const int* p = corners[k];
                const int* q = corners[(k + 1) % 4];
                cell.push_back(node(p[0], p[1]));
                const bool bordersPatch = (a == 1 && (k == 0 ? b == 2 : k == 2 && b == 0)) ||
                                          (b == 1 && (k == 1 ? a == 0 : k == 3 && a == 2));
                if (!bordersPatch) continue;
                for (std::uint32_t v : along(Vec(xs[p[0]], ys[p[1]]), Vec(xs[q[0]], ys[q[1]]))) cell.push_back(v);
            }
            if (cell.size() == 4) {
                writer.Triangle(cell[0], cell[1], cell[2]);
                writer.Triangle(cell[0], cell[2], cell[3]);
            } else {
                writer.CentroidFan(cell);
            }
        }
    }
    return true;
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

    if (TriangulateLocally(outline, hole, extent, tolerances, writer)) return;
    CutOpening(outline, std::move(hole), extent, tolerances, writer);
}

}  // namespace engine
