#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode {
    ScreenSpaceOverlay,  // drawn over everything; a UI object's world position is its screen point in pixels
    ScreenSpaceCamera,   // the same layout placed on a plane in front of a camera; conversions go through it
    WorldSpace,          // placed in the 3D scene by its Transform; drawn projected through the camera
};

// The root of a UI tree: everything below it with a RectTransform is laid out, drawn and hit-tested as one
// layer. For the two screen-space modes the canvas places its own root every frame (UiSystem calls
// UpdateRootTransform at FrameStart and before drawing): the root rectangle is the window measured in reference
// units, centred on the screen (overlay) or on the camera's view at planeDistance, scaled by the scale factor.
// A world-space canvas keeps the Transform and size the scene gave it.
// Canvases draw in mode order (world, camera, overlay: an overlay is always on top), then by sortOrder, then in
// creation order. A canvas inside another canvas is drawn as part of the outer one.
// On create it adds a RectTransform to its object when there is none.
class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Camera* worldCamera = nullptr;  // ScreenSpaceCamera: the camera; WorldSpace: overrides the main camera
    float planeDistance = 10.0f;    // world units in front of the camera (ScreenSpaceCamera)
    int sortOrder = 0;              // higher draws later, on top, within the same render mode
    float scaleFactor = 1.0f;       // used when the object carries no CanvasScaler

    // Reference units to screen pixels: the CanvasScaler's factor when there is one.
    float ScaleFactor() const;
    // The camera that screen points go through: none for an overlay (or a camera canvas without a camera),
    // the canvas's camera, or for world space the main camera unless worldCamera is set.
    Camera* EventCamera() const;
    RectTransform& Rect() const;
    bool IsRootCanvas() const;
    void UpdateRootTransform();

protected:
    void OnCreate() override;

private:
    RectTransform* rect = nullptr;
};

// The screen point of a world position: through the camera when one is given, else the position itself (an
// overlay canvas's world units are screen pixels). z is the distance in front of the camera (0 without one).
glm::vec3 WorldToScreenPoint(const Camera* cam, glm::vec3 world);

}  // namespace engine
