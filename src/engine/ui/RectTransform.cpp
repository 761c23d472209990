/*
 * Derives a rectangle's size and position from its parent and keeps them in step with the object's
 * Transform. Shape setters take in any outside move, bump the shared version if something changed,
 * store the values and write the position. The bump may precede the store because nothing reads
 * the cache in between. Size reads go through a cache that refills when the version has moved.
 */
#include "engine/ui/RectTransform.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

bool RectTransform::LocalRect::Contains(glm::vec2 point) const {
    const glm::vec2 max = Max();
    return point.x >= min.x && point.y >= min.y && point.x <= max.x && point.y <= max.y;
}

RectTransform::RectTransform() { Reshaped(); }

// Other rectangles may have this one cached as their parent; the bump makes them look it up again
// before using the pointer.
RectTransform::~RectTransform() { Reshaped(); }

// Asking the parent for its size refreshes it too, so a stale chain is brought up to date towards
// the root. Only the direct parent object counts; if it has no rectangle, its size is taken as
// zero. With a parent 800 wide, anchors 0.25 to 0.75 and a size delta of -20, the width is 380.
void RectTransform::RefreshCache() const {
    const std::uint64_t version = LayoutVersion();
    if (cachedVersion == version) return;
    const Transform* parent = GetTransform().Parent();
    cachedParent = parent ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
    const glm::vec2 parentSize = cachedParent ? cachedParent->Size() : glm::vec2(0.0f);
    cachedSize = parentSize * (anchorMax - anchorMin) + sizeDelta;
    cachedVersion = version;
}

RectTransform* RectTransform::ParentRect() const {
    RefreshCache();
    return cachedParent;
}

glm::vec2 RectTransform::Size() const {
    RefreshCache();
    return cachedSize;
}

void RectTransform::SetDrivenByCanvas(bool driven) {
    if (drivenByCanvas == driven) return;
    drivenByCanvas = driven;
    Reshaped();
}

RectTransform::LocalRect RectTransform::Rect() const {
    const glm::vec2 size = Size();
    return {-pivot * size, size};
}

// The point in the parent's space from which the anchored position is measured. In a parent
// spanning -400 to 400, both anchors at 1 give 400.
glm::vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return glm::vec2(0.0f);
    const LocalRect parentRect = parent->Rect();
    return parentRect.min + parentRect.size * glm::mix(anchorMin, anchorMax, pivot);
}

void RectTransform::TakeExternalMove() const {
    if (drivenByCanvas) return;
    const glm::vec2 current = glm::vec2(GetTransform().LocalPosition());
    if (!hasWritten) {
        // First contact: the object keeps the place it already has (a world-space canvas set in the scene).
        writtenReference = AnchorReference();
        anchoredPosition = current - writtenReference;
        writtenPosition = current;
        hasWritten = true;
        return;
    }
    if (current == writtenPosition) return;
    // Uses the reference of the last write, not a fresh one, or a parent resize since then would
    // leak into the offset. If the reference was 100 and a tween moved the object to 130, the
    // offset is 30; should the reference now be 200, the next layout writes 230.
    anchoredPosition = current - writtenReference;
    writtenPosition = current;
}

void RectTransform::ApplyPosition() {
    if (drivenByCanvas) return;
    const glm::vec2 reference = AnchorReference();
    const glm::vec2 target = reference + anchoredPosition;
    Transform& transform = GetTransform();
    const glm::vec3 local = transform.LocalPosition();
    if (!hasWritten || glm::vec2(local) != target) transform.SetLocalPosition({target.x, target.y, local.z});
    writtenPosition = target;
    writtenReference = reference;
    hasWritten = true;
}

glm::vec2 RectTransform::AnchoredPosition() const {
    TakeExternalMove();
    return anchoredPosition;
}

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
    // No outside move is taken in first, since this value replaces it anyway.
    anchoredPosition = value;
    ApplyPosition();
}

void RectTransform::SetAnchorMin(glm::vec2 value) { SetAnchors(value, anchorMax); }
void RectTransform::SetAnchorMax(glm::vec2 value) { SetAnchors(anchorMin, value); }

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    // Must come before the anchors change: on first contact the offset is measured from the
    // current anchors, and ApplyPosition would overwrite a move not yet taken in.
    TakeExternalMove();
    if (min != anchorMin || max != anchorMax) Reshaped();
    anchorMin = min;
    anchorMax = max;
    ApplyPosition();
}

void RectTransform::SetPivot(glm::vec2 value) {
    TakeExternalMove();
    if (value != pivot) Reshaped();
    pivot = value;
    ApplyPosition();
}

void RectTransform::SetSizeDelta(glm::vec2 value) {
    TakeExternalMove();
    if (value != sizeDelta) Reshaped();
    sizeDelta = value;
    ApplyPosition();
}

// Solves the size formula for the delta: to be 700 wide in a parent 800 wide with anchors 0 to 1,
// the delta is -100.
void RectTransform::SetSize(glm::vec2 size) {
    const RectTransform* parent = ParentRect();
    const glm::vec2 parentSize = parent ? parent->Size() : glm::vec2(0.0f);
    SetSizeDelta(size - parentSize * (anchorMax - anchorMin));
}

void RectTransform::Stretch() {
    TakeExternalMove();
    if (anchorMin != glm::vec2(0.0f) || anchorMax != glm::vec2(1.0f) || sizeDelta != glm::vec2(0.0f)) Reshaped();
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    sizeDelta = glm::vec2(0.0f);
    anchoredPosition = glm::vec2(0.0f);
    ApplyPosition();
}

void RectTransform::Layout() {
    TakeExternalMove();
    ApplyPosition();
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint, const Camera* cam,
                                        glm::vec2& localPoint) {
    // The overlay ray starts at z -100 and runs towards positive z, so a plane lying before that
    // start counts as a miss.
    Ray ray{{screenPoint.x, screenPoint.y, -100.0f}, {0.0f, 0.0f, 1.0f}};
    if (cam) ray = cam->ScreenPointToRay(screenPoint);
    const Transform& transform = rect.GetTransform();
    const glm::vec3 planePoint = transform.Position();
    const glm::vec3 normal = transform.Forward();
    const float facing = glm::dot(normal, ray.direction);
    // The ray runs almost parallel to the plane; dividing by this would give a meaningless
    // distance. On any failure localPoint is left untouched.
    if (std::abs(facing) < 1e-6f) return false;
    const float distance = glm::dot(planePoint - ray.origin, normal) / facing;
    if (distance < 0.0f) return false;
    localPoint = glm::vec2(transform.InverseTransformPoint(ray.origin + ray.direction * distance));
    return true;
}

}  // namespace engine
