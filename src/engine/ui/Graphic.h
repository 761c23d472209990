#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class FontLibrary;
class RectTransform;

// What a widget needs to know to build its triangles for this frame.
struct UiMeshContext {
    float pixelsPerUnit = 1.0f;     // screen pixels per reference unit at the widget, for antialiasing and fonts
    FontLibrary* fonts = nullptr;   // null: text draws nothing
};

// Base of every drawn widget: a colour (straight alpha) and whether it takes pointer hits. It draws inside the
// RectTransform of its object (added on create when missing). UiSystem calls PopulateMesh once per frame for
// each active, enabled graphic with a visible colour, in draw order.
class Graphic : public Component {
public:
    glm::vec4 color{1.0f};
    // Takes pointer hits inside its rectangle, whatever its alpha (a transparent image is an invisible touch area).
    bool raycastTarget = true;

    void SetAlpha(float alpha) { color.a = alpha; }
    RectTransform* Rect() const;

    // Appends this widget's triangles in its rectangle's space; vertex colours already carry color.
    virtual void PopulateMesh(UiMesh& mesh, const UiMeshContext& context) const = 0;

protected:
    void OnCreate() override;
};

}  // namespace engine
