#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

// A pressable widget: its object needs a raycast-target Graphic (its background image) to be hit. A click is
// a press and a release over the button while it is interactable; the actions then run in the order added.
// While held with the pointer over it, the button and everything below it draw slightly smaller and darker;
// a button that is not interactable ignores presses (still blocking what lies under it) and draws dimmed.
// The look is applied when drawing only, so tweens may scale and recolour the button freely.
class Button : public Component, public PointerHandler {
public:
    static constexpr float PressedScale = 0.94f;         // drawn size while held, 0..1
    static constexpr float PressedBrightness = 0.86f;    // colour multiplier while held, 0..1
    static constexpr float DisabledBrightness = 0.62f;   // colour multiplier when not interactable, 0..1
    static constexpr float DisabledSaturation = 0.45f;   // share of the colour kept when not interactable, 0..1

    bool interactable = true;

    // Actions may destroy or deactivate the button; actions added during a click run from the next click on.
    void AddClickAction(std::function<void()> action) { clickActions.push_back(std::move(action)); }
    void RemoveAllClickActions() { clickActions.clear(); }
    bool IsHeld() const { return held && pointerInside; }

    // The draw-time look of the button's subtree.
    float VisualScale() const;
    glm::vec4 Tint(glm::vec4 color) const;

    void OnPointerDown(glm::vec2 screenPosition) override;
    void OnDrag(glm::vec2 screenPosition) override;
    void OnPointerUp(glm::vec2 screenPosition) override;
    void OnPointerCancel() override;

protected:
    void OnDisable() override;

private:
    bool ContainsScreenPoint(glm::vec2 screenPosition) const;

    std::vector<std::function<void()>> clickActions;
    bool held = false;
    bool pointerInside = false;
};

}  // namespace engine
