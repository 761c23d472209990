#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/scene/World.h"
#include "engine/ui/Image.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// The few calls every HUD builder makes to put widgets on a canvas in code.
class Widgets {
public:
    // A rectangle under parent placed by one anchor point; the pivot is the anchor too, so a corner anchor
    // with a position pointing inwards keeps the whole rectangle inside the parent, and a centre anchor
    // centres it.
    static engine::RectTransform& Rect(engine::World& world, const char* name, engine::Transform& parent,
                                       glm::vec2 anchor, glm::vec2 size, glm::vec2 position);
    // A shape filling the rectangle that lets presses through to what is below.
    static engine::Image& Shape(engine::RectTransform& rect, engine::ImageShape shape, glm::vec4 color);
    static engine::Image& Icon(engine::RectTransform& rect, engine::ImageIcon icon);
    static engine::Text& Label(engine::RectTransform& rect, std::string text, float fontSize,
                               glm::vec4 color);
};

}  // namespace game
