/*
 * Builds small pictograms from plain-colour feathered triangles. AddIcon wraps the target mesh and
 * square in an IconPainter, then switches to one paint function, which places shapes in unit
 * coordinates. The painter scales each shape into the mesh's space, multiplies its colour by the
 * tint and hands it to FillConvex or FillRing. Triangles are only appended, so the order of calls
 * is the stacking order and a later shape covers an earlier one.
 */
#include "engine/ui/UiIcons.h"

#include <algorithm>

#include "engine/ui/UiShapes.h"

namespace engine {
namespace {

// Icons are designed in a unit square (0..1, y up) and drawn from convex parts back to front.
class IconPainter {
public:
    // Only the width sets the scale and max.y is not read, so the caller must pass a square.
    IconPainter(UiMesh& mesh, glm::vec2 min, glm::vec2 max, glm::vec4 tint, float pixelsPerUnit)
        : mesh(mesh), min(min), side(max.x - min.x), tint(tint), pixelsPerUnit(pixelsPerUnit) {}

    void Circle(glm::vec2 center, float radius, glm::vec4 color) {
        const float radiusUnits = radius * side;
        FillConvex(mesh, CircleOutline(Map(center), radiusUnits, Segments(radiusUnits)), color * tint, Feather());
    }
    // The thickness is measured inwards from radius: the coin's 0.32 and 0.05 give a band from
    // 0.27 to 0.32.
    void Ring(glm::vec2 center, float radius, float thickness, glm::vec4 color) {
        const float radiusUnits = radius * side;
        FillRing(mesh, Map(center), radiusUnits, radiusUnits - thickness * side, color * tint, Feather(),
                 Segments(radiusUnits));
    }
    void Capsule(glm::vec2 a, glm::vec2 b, float radius, glm::vec4 color) {
        const float radiusUnits = radius * side;
        // Each end is half a circle, so it gets half of the full circle's segments.
        FillConvex(mesh, CapsuleOutline(Map(a), Map(b), radiusUnits, std::max(3, Segments(radiusUnits) / 2)),
                   color * tint, Feather());
    }
    void RoundedRect(glm::vec2 from, glm::vec2 to, float radius, glm::vec4 color) {
        const float radiusUnits = radius * side;
        FillConvex(mesh, RoundedRectOutline(Map(from), Map(to), radiusUnits, std::max(2, Segments(radiusUnits) / 4)),
                   color * tint, Feather());
    }
    // Points must be convex and counter-clockwise, because FillConvex derives its outward
    // direction from that winding.
    void Polygon(std::initializer_list<glm::vec2> points, glm::vec4 color) {
        std::vector<glm::vec2> mapped;
        for (const glm::vec2& point : points) mapped.push_back(Map(point));
        FillConvex(mesh, mapped, color * tint, Feather());
    }

private:
    glm::vec2 Map(glm::vec2 unit) const { return min + unit * side; }
    // One screen pixel in mesh units: at 2 pixels per unit the feather is 0.5. The lower bound
    // keeps the division finite for a scale of zero.
    float Feather() const { return 1.0f / std::max(pixelsPerUnit, 1e-4f); }
    // Counts by size on screen, not by mesh units: a radius of 20 units at 2 pixels per unit is
    // treated as 40 pixels.
    int Segments(float radiusUnits) const { return CircleSegments(radiusUnits * pixelsPerUnit); }

    UiMesh& mesh;
    glm::vec2 min;
    float side;
    glm::vec4 tint;
    float pixelsPerUnit;
};

constexpr glm::vec4 Ink{0.22f, 0.18f, 0.30f, 1.0f};  // the soft dark plum used for icon outlines
constexpr glm::vec4 White{1.0f, 1.0f, 1.0f, 1.0f};

void PaintCoin(IconPainter& paint) {
    paint.Circle({0.5f, 0.5f}, 0.48f, {0.93f, 0.62f, 0.16f, 1.0f});
    paint.Circle({0.5f, 0.53f}, 0.43f, {1.0f, 0.80f, 0.28f, 1.0f});
    paint.Ring({0.5f, 0.53f}, 0.32f, 0.05f, {0.95f, 0.66f, 0.18f, 1.0f});
    paint.Capsule({0.5f, 0.40f}, {0.5f, 0.66f}, 0.06f, {0.95f, 0.66f, 0.18f, 1.0f});
    paint.Capsule({0.30f, 0.66f}, {0.36f, 0.76f}, 0.035f, {1.0f, 0.95f, 0.75f, 1.0f});
}

// The border is what the white disc leaves of the dark one, 0.47 - 0.38 = 0.09 wide. The coloured
// hub goes last to cover the joint of the hands.
void PaintClock(IconPainter& paint) {
    paint.Circle({0.5f, 0.5f}, 0.47f, Ink);
    paint.Circle({0.5f, 0.5f}, 0.38f, White);
    paint.Capsule({0.5f, 0.5f}, {0.5f, 0.76f}, 0.045f, Ink);
    paint.Capsule({0.5f, 0.5f}, {0.68f, 0.5f}, 0.045f, Ink);
    paint.Circle({0.5f, 0.5f}, 0.07f, {1.0f, 0.45f, 0.50f, 1.0f});
}

// Both dark parts come before either green one, otherwise the shaft's outline would cut across the
// green head. The green parts overlap between y 0.57 and 0.62, so no seam shows between them.
void PaintArrow(IconPainter& paint) {
    const glm::vec4 green{0.45f, 0.85f, 0.45f, 1.0f};
    paint.Polygon({{0.5f, 0.98f}, {0.04f, 0.52f}, {0.96f, 0.52f}}, Ink);
    paint.RoundedRect({0.26f, 0.02f}, {0.74f, 0.60f}, 0.08f, Ink);
    paint.Polygon({{0.5f, 0.88f}, {0.17f, 0.57f}, {0.83f, 0.57f}}, green);
    paint.RoundedRect({0.34f, 0.09f}, {0.66f, 0.62f}, 0.05f, green);
}

// The two strokes share the point (0.40, 0.26), where their round ends form the bend. Drawing both
// dark strokes first keeps the second outline from crossing the first green stroke; the border is
// 0.11 - 0.07 = 0.04 wide.
void PaintTick(IconPainter& paint) {
    const glm::vec4 green{0.40f, 0.82f, 0.50f, 1.0f};
    paint.Capsule({0.16f, 0.52f}, {0.40f, 0.26f}, 0.11f, Ink);
    paint.Capsule({0.40f, 0.26f}, {0.86f, 0.78f}, 0.11f, Ink);
    paint.Capsule({0.16f, 0.52f}, {0.40f, 0.26f}, 0.07f, green);
    paint.Capsule({0.40f, 0.26f}, {0.86f, 0.78f}, 0.07f, green);
}

// A hand pointing up with its index finger: outline pass, then the white fill on the same parts.
void PaintHandParts(IconPainter& paint, float grow, glm::vec4 color) {
    // The palm's corners move out by grow and its corner radius rises by the same amount, so the
    // border keeps its width around the corners. The capsules grow by radius alone and keep their
    // centre lines.
    paint.RoundedRect({0.22f - grow, 0.04f - grow}, {0.80f + grow, 0.52f + grow}, 0.16f + grow, color);
    paint.Capsule({0.36f, 0.48f}, {0.36f, 0.88f}, 0.085f + grow, color);
    paint.Capsule({0.54f, 0.46f}, {0.54f, 0.56f}, 0.075f + grow, color);
    paint.Capsule({0.69f, 0.44f}, {0.69f, 0.52f}, 0.07f + grow, color);
    paint.Capsule({0.20f, 0.38f}, {0.10f, 0.50f}, 0.07f + grow, color);
}

void PaintHand(IconPainter& paint) {
    PaintHandParts(paint, 0.04f, Ink);
    PaintHandParts(paint, 0.0f, White);
    paint.Capsule({0.30f, 0.16f}, {0.72f, 0.16f}, 0.025f, {0.85f, 0.86f, 0.95f, 1.0f});
}

// A lightning bolt from two slanted wedges that overlap at the waist.
void PaintBoltParts(IconPainter& paint, float grow, glm::vec4 color) {
    // The wedges overlap between y 0.42 and 0.58 before growing. Here grow shifts corners by hand
    // instead of offsetting edges, so the border is not equally wide everywhere.
    paint.Polygon({{0.66f, 0.98f + grow}, {0.20f - grow, 0.42f - grow}, {0.58f + grow, 0.42f - grow}}, color);
    paint.Polygon({{0.42f - grow, 0.58f + grow}, {0.34f, 0.02f - grow}, {0.80f + grow, 0.58f + grow}}, color);
}

void PaintBolt(IconPainter& paint) {
    PaintBoltParts(paint, 0.06f, Ink);
    PaintBoltParts(paint, 0.0f, {1.0f, 0.84f, 0.30f, 1.0f});
    paint.Polygon({{0.60f, 0.86f}, {0.40f, 0.60f}, {0.46f, 0.60f}}, {1.0f, 0.96f, 0.78f, 1.0f});
}

// An opening with four arrows pushing its rim outwards.
void PaintGrow(IconPainter& paint) {
    paint.Circle({0.5f, 0.5f}, 0.30f, Ink);
    paint.Circle({0.5f, 0.5f}, 0.24f, {0.40f, 0.34f, 0.62f, 1.0f});
    // Shifted up and left by 0.03 on each axis, so the lighter disc shows as a crescent about 0.11
    // wide at the lower right and 0.03 at the upper left.
    paint.Circle({0.47f, 0.53f}, 0.17f, {0.16f, 0.12f, 0.24f, 1.0f});
    const glm::vec4 green{0.45f, 0.85f, 0.45f, 1.0f};
    for (const glm::vec2 out : {glm::vec2(1, 0), glm::vec2(0, 1), glm::vec2(-1, 0), glm::vec2(0, -1)}) {
        // A quarter turn counter-clockwise from out, which keeps the order tip, +side, -side
        // counter-clockwise for all four directions.
        const glm::vec2 side{-out.y, out.x};
        const glm::vec2 tip = glm::vec2(0.5f) + out * 0.45f;
        const glm::vec2 base = glm::vec2(0.5f) + out * 0.30f;
        // The dark tip reaches 0.45 + 0.04 = 0.49 from the centre, just inside the unit square.
        paint.Polygon({tip + out * 0.04f, base + side * 0.18f - out * 0.03f, base - side * 0.18f - out * 0.03f}, Ink);
        paint.Polygon({tip, base + side * 0.13f, base - side * 0.13f}, green);
    }
}

}  // namespace

// Appends to whatever the mesh already holds. The switch has no default, so a value without a case
// adds nothing.
void AddIcon(UiMesh& mesh, ImageIcon icon, glm::vec2 min, glm::vec2 max, glm::vec4 tint, float pixelsPerUnit) {
    IconPainter paint(mesh, min, max, tint, pixelsPerUnit);
    switch (icon) {
        case ImageIcon::Coin:
            PaintCoin(paint);
            break;
        case ImageIcon::Clock:
            PaintClock(paint);
            break;
        case ImageIcon::Arrow:
            PaintArrow(paint);
            break;
        case ImageIcon::Tick:
            PaintTick(paint);
            break;
        case ImageIcon::Hand:
            PaintHand(paint);
            break;
        case ImageIcon::Bolt:
            PaintBolt(paint);
            break;
        case ImageIcon::Grow:
            PaintGrow(paint);
            break;
    }
}

}  // namespace engine
