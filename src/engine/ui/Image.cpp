/*
 * Turns an image's rectangle into triangles. An unfilled or completely filled image goes straight
 * into the caller's mesh; a partial fill first builds the whole shape in a scratch mesh, then
 * copies across what lies inside one or more sets of half planes. Sizes are in reference units,
 * and pixelsPerUnit sets curve detail and edge softness.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiIcons.h"
#include "engine/ui/UiShapes.h"

namespace engine {
namespace {

constexpr float Tau = 2.0f * std::numbers::pi_v<float>;
constexpr float MaxWedge = Tau * 0.25f;  // radians; wedges up to a quarter turn keep each clip region convex

// Direction at a clockwise angle from straight up, in the rectangle's normalised space.
glm::vec2 ClockDirection(float angle) { return {std::sin(angle), std::cos(angle)}; }

// Cuts the shape once per wedge of at most a quarter turn and appends the pieces to out. An amount
// of 0.6 is 216 degrees, so the wedges end at 90, 180 and 216. Angles are measured as if the
// rectangle were square: in a 200 by 100 rectangle, an amount of 0.125 ends exactly at the top
// right corner.
void ClipRadial(const UiMesh& shape, const RectTransform::LocalRect& rect, float amount, bool clockwise,
                UiMesh& out) {
    const glm::vec2 center = rect.Center();
    // The floor keeps the divisions below finite for a rectangle with almost no width or height.
    const glm::vec2 half = glm::max(rect.size * 0.5f, glm::vec2(1e-6f));
    const float total = Tau * amount;
    const float mirror = clockwise ? 1.0f : -1.0f;
    for (float start = 0.0f; start < total; start += MaxWedge) {
        const float end = std::min(start + MaxWedge, total);
        glm::vec2 from = ClockDirection(start), to = ClockDirection(end);
        from.x *= mirror;
        to.x *= mirror;
        // Mirroring x reverses the turning order, so the edges trade places to keep `from` to `to`
        // clockwise.
        if (!clockwise) std::swap(from, to);
        // Clockwise of `from` and counter-clockwise of `to`, measured in the normalised rectangle.
        const glm::vec2 afterFrom{from.y / half.x, -from.x / half.y};
        const glm::vec2 beforeTo{-to.y / half.x, to.x / half.y};
        // The offset makes each edge pass through the centre, where the plane's value is zero.
        const HalfPlane wedge[2] = {{afterFrom, -glm::dot(afterFrom, center)},
                                    {beforeTo, -glm::dot(beforeTo, center)}};
        ClipMesh(shape, wedge, out);
    }
}

}  // namespace

void Image::AddShape(UiMesh& mesh, glm::vec2 min, glm::vec2 max, float pixelsPerUnit) const {
    // One screen pixel in reference units: 0.5 at two pixels per unit.
    const float feather = 1.0f / std::max(pixelsPerUnit, 1e-4f);
    const glm::vec2 center = (min + max) * 0.5f;
    const float radius = 0.5f * std::min(max.x - min.x, max.y - min.y);
    switch (shape) {
        case ImageShape::Rectangle:
            mesh.AddQuad(min, max, glm::vec2(0.0f), glm::vec2(1.0f), color);
            break;
        case ImageShape::RoundedRectangle: {
            const float cornerPixels = cornerRadius * pixelsPerUnit;
            // Each corner is a quarter of a circle, so it gets a quarter of the segments, but at
            // least two to stay visibly round.
            const int segments = std::max(2, CircleSegments(cornerPixels) / 4);
            FillConvex(mesh, RoundedRectOutline(min, max, cornerRadius, segments), color, feather);
            break;
        }
        case ImageShape::Circle:
            FillConvex(mesh, CircleOutline(center, radius, CircleSegments(radius * pixelsPerUnit)), color, feather);
            break;
        case ImageShape::Ring:
            FillRing(mesh, center, radius, radius - ringThickness, color, feather,
                     CircleSegments(radius * pixelsPerUnit));
            break;
        case ImageShape::Icon:
            AddIcon(mesh, icon, center - glm::vec2(radius), center + glm::vec2(radius), color, pixelsPerUnit);
            break;
    }
}

void Image::PopulateMesh(UiMesh& mesh, const UiMeshContext& context) const {
    const RectTransform* rect = Rect();
    if (!rect) return;
    const RectTransform::LocalRect area = rect->Rect();
    if (area.size.x <= 0.0f || area.size.y <= 0.0f) return;
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    // Without a fill mode fillAmount is ignored, so such an image draws in full even at zero.
    if (fill == ImageFill::None || amount >= 1.0f) {
        AddShape(mesh, area.min, area.Max(), context.pixelsPerUnit);
        return;
    }
    if (amount <= 0.0f) return;
    UiMesh whole;
    AddShape(whole, area.min, area.Max(), context.pixelsPerUnit);
    if (fill == ImageFill::Horizontal) {
        // A point is kept where normal · point + offset is at least zero. With the left edge at
        // -100, a width of 200 and an amount of 0.25 the offset is -50, which keeps x up to -50.
        const HalfPlane leftPart[1] = {{{-1.0f, 0.0f}, area.min.x + area.size.x * amount}};
        ClipMesh(whole, leftPart, mesh);
    } else {
        ClipRadial(whole, area, amount, fillClockwise, mesh);
    }
}

}  // namespace engine
