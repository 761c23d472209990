#pragma once

#include <glm/vec2.hpp>

namespace engine {

// Implemented by a component that wants the pointer (add it as a second base of the component). UiSystem finds
// the topmost raycast-target Graphic under a press and gives the press to the nearest active, enabled handler
// on that object or its parents. That handler then owns the pointer until release, wherever the pointer goes:
// every move becomes OnDrag and the release OnPointerUp, delivered at FrameStart in the order they happened,
// with the pointer's screen position (pixels, origin bottom-left). A handler may activate, deactivate or destroy
// objects, itself included; once its object is gone or inactive, the rest of that press is dropped.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(glm::vec2 /*screenPosition*/) {}
    virtual void OnDrag(glm::vec2 /*screenPosition*/) {}
    virtual void OnPointerUp(glm::vec2 /*screenPosition*/) {}
    // The press was taken away before its release (a modal layer came up, see UiSystem::BeginModal): forget
    // it without acting on it. No release follows.
    virtual void OnPointerCancel() {}
};

}  // namespace engine
