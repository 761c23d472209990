#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace game {

// Hands every press that lands on its object's raycast target to one action: a touch binding for an image
// that is not a button (the press counts at once, no release needed).
class TouchRelay : public engine::Component, public engine::PointerHandler {
public:
    explicit TouchRelay(std::function<void()> onTouch) : onTouch(std::move(onTouch)) {}

    void OnPointerDown(glm::vec2) override {
        if (onTouch) onTouch();
    }

private:
    std::function<void()> onTouch;
};

}  // namespace game
