/*
 * Turns a press and its release into a click, and derives the drawn scale and tint from the same
 * two flags. A press on an interactable button sets both, and drags then refresh pointerInside.
 * Release, cancel and disable clear both, so a press cannot outlast them.
 */
#include "engine/ui/Button.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Button::ContainsScreenPoint(glm::vec2 screenPosition) const {
    const RectTransform* rect = GetGameObject().GetComponent<RectTransform>();
    const Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>();
    glm::vec2 local;
    return rect && ScreenPointToLocalPointInRectangle(*rect, screenPosition, canvas ? canvas->EventCamera() : nullptr,
                                                      local) &&
           rect->Rect().Contains(local);
}

void Button::OnPointerDown(glm::vec2) {
    if (!interactable) return;
    held = true;
    pointerInside = true;
}

void Button::OnDrag(glm::vec2 screenPosition) {
    if (held) pointerInside = ContainsScreenPoint(screenPosition);
}

void Button::OnPointerUp(glm::vec2 screenPosition) {
    const bool click = held && interactable && ContainsScreenPoint(screenPosition);
    // Cleared before the actions run, so they already see the button as released.
    held = false;
    pointerInside = false;
    if (!click) return;
    // Iterates a copy, because an action may change clickActions or destroy the button that owns
    // it.
    const std::vector<std::function<void()>> actions = clickActions;
    for (const auto& action : actions) action();
}

void Button::OnPointerCancel() {
    held = false;
    pointerInside = false;
}

void Button::OnDisable() {
    held = false;
    pointerInside = false;
}

float Button::VisualScale() const { return IsHeld() ? PressedScale : 1.0f; }

glm::vec4 Button::Tint(glm::vec4 color) const {
    if (!interactable) {
        // Pure red has grey 0.299 and ends near (0.381, 0.102, 0.102).
        const float grey = glm::dot(glm::vec3(color), glm::vec3(0.299f, 0.587f, 0.114f));
        const glm::vec3 muted = glm::mix(glm::vec3(grey), glm::vec3(color), DisabledSaturation) * DisabledBrightness;
        return {muted, color.a};
    }
    if (IsHeld()) return {glm::vec3(color) * PressedBrightness, color.a};
    return color;
}

}  // namespace engine
