/*
 * Turns a finger position into a two-axis input and moves the knob to match. Each press or drag
 * measures the finger from the base's centre in units of its radius, drops a disabled axis, lets
 * the virtual HandleInput apply the dead zone and the limit, then places the knob from the result.
 * Horizontal and Vertical read the stored input, snapping it only at that point. Release and
 * disabling both zero it. OnStart must run first, as it finds the canvas and rectangle the rest
 * depends on.
 */
#include "game/hud/joystick/Joystick.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

constexpr float InputEpsilon = 0.00001f;  // input lengths below this have no direction
// Degrees. The snap bands are strict on one side ("below 22.5"): an input meant to lie exactly on a boundary
// arrives through float pixels and an arc cosine, so it is taken as on the boundary within this margin.
constexpr float AngleTolerance = 0.001f;

float UnsignedAngleFromUp(glm::vec2 direction) {
    const float denominator = std::sqrt(glm::dot(direction, direction));
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1, where the arc cosine would give NaN.
    const float cosine = glm::clamp(direction.y / denominator, -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine));
}

}  // namespace

void Joystick::SetHandleRange(float value) { handleRange = std::abs(value); }
void Joystick::SetDeadZone(float value) { deadZone = std::abs(value); }

float Joystick::Horizontal() const { return snapX ? SnapFloat(input.x, ::game::AxisOptions::Horizontal) : input.x; }
float Joystick::Vertical() const { return snapY ? SnapFloat(input.y, ::game::AxisOptions::Vertical) : input.y; }

void Joystick::OnStart() {
    handleRange = std::abs(handleRange);
    deadZone = std::abs(deadZone);
    baseRect = GetGameObject().GetComponent<engine::RectTransform>();
    canvas = GetGameObject().GetComponentInParent<engine::Canvas>();
    if (!canvas) engine::Log::Error("The Joystick is not placed inside a canvas");
    if (!background || !handle) {
        engine::Log::Error("The Joystick has no background or handle image");
        return;
    }
    // With a central pivot the base's position is its centre, from which drags are measured. The
    // knob's central anchors and pivot make anchored (0, 0) the rest position.
    background->SetPivot(glm::vec2(0.5f));
    handle->SetAnchors(glm::vec2(0.5f));
    handle->SetPivot(glm::vec2(0.5f));
    handle->SetAnchoredPosition(glm::vec2(0.0f));
}

void Joystick::OnDisable() {
    input = glm::vec2(0.0f);
    if (handle) handle->SetAnchoredPosition(glm::vec2(0.0f));
}

void Joystick::OnPointerDown(glm::vec2 screenPosition) { OnDrag(screenPosition); }

void Joystick::OnDrag(glm::vec2 screenPosition) {
    if (!canvas || !background || !handle) return;
    cam = canvas->renderMode == engine::RenderMode::ScreenSpaceCamera ? canvas->worldCamera : nullptr;
    const glm::vec2 position = glm::vec2(engine::WorldToScreenPoint(cam, background->GetTransform().Position()));
    const glm::vec2 radius = background->Size() * 0.5f;
    const glm::vec2 pixelRadius = radius * canvas->ScaleFactor();
    // A base of zero size or a zero canvas scale would divide by zero below; the previous input
    // then stays.
    if (pixelRadius.x <= 0.0f || pixelRadius.y <= 0.0f) return;
    // A base 200 units wide at canvas scale 0.5 has a radius of 100 units, or 50 pixels, so a
    // finger 25 pixels right of the centre gives x = 0.5.
    input = (screenPosition - position) / pixelRadius;
    FormatInput();
    const float magnitude = glm::length(input);
    const glm::vec2 normalised = magnitude > InputEpsilon ? input / magnitude : glm::vec2(0.0f);
    HandleInput(magnitude, normalised, radius, cam);
    // Uses the input as HandleInput left it, clamped or zeroed, and the radius in canvas units
    // rather than pixels, since anchored positions are in those units.
    handle->SetAnchoredPosition(input * radius * handleRange);
}

void Joystick::HandleInput(float magnitude, glm::vec2 normalised, glm::vec2, const engine::Camera*) {
    // Lengths between the dead zone and 1 pass through without rescaling: with a dead zone of 0.2,
    // a length of 0.3 stays 0.3. Longer drags keep their direction at length 1.
    if (magnitude > deadZone) {
        if (magnitude > 1.0f) input = normalised;
    } else {
        input = glm::vec2(0.0f);
    }
}

void Joystick::OnPointerUp(glm::vec2) {
    input = glm::vec2(0.0f);
    if (handle) handle->SetAnchoredPosition(glm::vec2(0.0f));
}

void Joystick::FormatInput() {
    if (axisOptions == ::game::AxisOptions::Horizontal) input.y = 0.0f;
    if (axisOptions == ::game::AxisOptions::Vertical) input.x = 0.0f;
}

float Joystick::SnapFloat(float value, ::game::AxisOptions snapAxis) const {
    if (value == 0.0f) return 0.0f;
    const float sign = value > 0.0f ? 1.0f : -1.0f;
    // With a single axis enabled there is no diagonal to tell apart, so any nonzero value snaps to
    // full deflection.
    if (axisOptions != ::game::AxisOptions::Both) return sign;
    // The angle runs from 0 (up) to 180 (down), the same for left and right; the sign supplies the
    // side. Input (1, 4) lies at about 14 degrees, so horizontal gives 0 and vertical 1, while (1,
    // 1) at 45 degrees gives 1 on both.
    const float angle = UnsignedAngleFromUp(input);
    if (snapAxis == ::game::AxisOptions::Horizontal)
        return angle < 22.5f - AngleTolerance || angle > 157.5f + AngleTolerance ? 0.0f : sign;
    if (snapAxis == ::game::AxisOptions::Vertical)
        return angle > 67.5f + AngleTolerance && angle < 112.5f - AngleTolerance ? 0.0f : sign;
    return value;
}

glm::vec2 Joystick::ScreenPointToAnchoredPosition(glm::vec2 screenPosition) const {
    glm::vec2 localPoint;
    if (!baseRect || !background ||
        !engine::ScreenPointToLocalPointInRectangle(*baseRect, screenPosition, cam, localPoint))
        return glm::vec2(0.0f);
    localPoint.y = std::max(localPoint.y, baseRect->Rect().min.y + lowestBaseCentre);
    const glm::vec2 baseSize = baseRect->Size();
    // Moves the origin from the touch area's pivot to the base's anchor. With a height of 400,
    // pivot y 0.5 and anchor y 0, a local y of -50 becomes 150.
    return localPoint - background->AnchorMax() * baseSize + baseRect->Pivot() * baseSize;
}

void Joystick::LiftBase() {
    if (!baseRect || !background || !background->GetGameObject().ActiveInHierarchy()) return;
    const glm::vec2 baseSize = baseRect->Size();
    // The same conversion applied to the lowest allowed height, so it compares directly with the
    // base's anchored y.
    const float lowest = baseRect->Rect().min.y + lowestBaseCentre - background->AnchorMax().y * baseSize.y +
                         baseRect->Pivot().y * baseSize.y;
    const glm::vec2 anchored = background->AnchoredPosition();
    if (anchored.y < lowest) background->SetAnchoredPosition({anchored.x, lowest});
}

void Joystick::ShowBackground(bool visible) const {
    if (background) background->GetGameObject().SetActive(visible);
}

}  // namespace game
