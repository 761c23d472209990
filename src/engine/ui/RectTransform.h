#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Camera;

// The rectangle of a UI object, laid out inside its parent's rectangle in reference units.
//   size            = parent size * (anchorMax - anchorMin) + sizeDelta
//   local position  = parent rect min + parent size * lerp(anchorMin, anchorMax, pivot) + anchoredPosition
// The rectangle writes its object's Transform local x and y (z is left alone), so the object's world position is
// the pivot's position. Both views stay one state: a write to the Transform's local position (a move tween, say)
// is taken back into the anchored position on the next read or layout, as if it had been set here.
// A new rectangle keeps the position its Transform already has until its anchored position is set.
// UiSystem lays out every canvas parents first at FrameStart and before drawing, so a parent that changes size
// (a window resize) moves its anchored children that same frame; it skips the pass while LayoutVersion stands.
// Sizes and parent rectangles are cached under LayoutVersion: a frame in which no rectangle changed shape and
// nothing was reparented reads every size without walking to the root.
class RectTransform : public Component {
public:
    RectTransform();
    ~RectTransform() override;
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    // A rectangle in the object's own space: the pivot is the origin.
    struct LocalRect {
        glm::vec2 min{0.0f};
        glm::vec2 size{0.0f};
        glm::vec2 Max() const { return min + size; }
        glm::vec2 Center() const { return min + size * 0.5f; }
        bool Contains(glm::vec2 point) const;
    };

    glm::vec2 AnchorMin() const { return anchorMin; }
    glm::vec2 AnchorMax() const { return anchorMax; }
    glm::vec2 Pivot() const { return pivot; }
    glm::vec2 SizeDelta() const { return sizeDelta; }
    glm::vec2 AnchoredPosition() const;
    void SetAnchorMin(glm::vec2 value);
    void SetAnchorMax(glm::vec2 value);
    void SetAnchors(glm::vec2 value) { SetAnchors(value, value); }
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 value);
    void SetSizeDelta(glm::vec2 value);
    void SetAnchoredPosition(glm::vec2 value);
    // Sets sizeDelta so that the rectangle gets this size under its current anchors and parent.
    void SetSize(glm::vec2 size);
    // Anchors spanning the whole parent, no margins: the rectangle always equals its parent's.
    void Stretch();

    glm::vec2 Size() const;
    LocalRect Rect() const;
    RectTransform* ParentRect() const;

    // Re-derives the Transform's local x and y from the parent; writes only when they differ.
    void Layout();
    // A screen-space canvas places its own root: its position is then not laid out from anchors.
    void SetDrivenByCanvas(bool driven);

    // Moves whenever any rectangle's anchors, pivot or size delta change, a rectangle is made or destroyed, or
    // any object is reparented: while it stands, every laid-out position is still right.
    static std::uint64_t LayoutVersion() { return shapeVersion + Transform::HierarchyVersion(); }

private:
    void TakeExternalMove() const;
    void ApplyPosition();
    glm::vec2 AnchorReference() const;

    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeDelta{100.0f};
    mutable glm::vec2 anchoredPosition{0.0f};
    // What ApplyPosition last wrote, to tell our own writes from someone else's.
    mutable glm::vec2 writtenPosition{0.0f};
    mutable glm::vec2 writtenReference{0.0f};
    mutable bool hasWritten = false;
    bool drivenByCanvas = false;
    mutable std::uint64_t cachedVersion = ~std::uint64_t(0);
    mutable RectTransform* cachedParent = nullptr;
    mutable glm::vec2 cachedSize{0.0f};

    void Reshaped() { ++shapeVersion; }
    void RefreshCache() const;
    static inline std::uint64_t shapeVersion = 0;  // main thread only, like every Transform
};

// Converts a screen point (pixels, origin bottom-left) into the rectangle's local space by casting the pointer's
// ray onto the rectangle's plane: from the camera when one is given, straight into the screen otherwise (an
// overlay canvas, whose world units are screen pixels). Fails when the ray misses the plane.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint, const Camera* cam,
                                        glm::vec2& localPoint);

}  // namespace engine
