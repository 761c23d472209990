/*
 * Builds UI widgets in code, with one component added per call. Rect comes first, because it
 * creates the game object that Shape, Icon and Label then draw on. Each call returns a reference
 * to the component it added, so the caller can adjust it further.
 */
#include "game/look/Widgets.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/look/Palette.h"

namespace game {

engine::RectTransform& Widgets::Rect(engine::World& world, const char* name, engine::Transform& parent,
                                     glm::vec2 anchor, glm::vec2 size, glm::vec2 position) {
    engine::GameObject& object = world.CreateObject(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

engine::Image& Widgets::Shape(engine::RectTransform& rect, engine::ImageShape shape, glm::vec4 color) {
    auto& image = rect.GetGameObject().AddComponent<engine::Image>();
    image.shape = shape;
    image.color = color;
    // Turned off here rather than in the callers, so icons, which are built through Shape, let
    // presses through as well.
    image.raycastTarget = false;
    return image;
}

engine::Image& Widgets::Icon(engine::RectTransform& rect, engine::ImageIcon icon) {
    // The shape has to be Icon for this call; the icon field set below only picks which one.
    engine::Image& image = Shape(rect, engine::ImageShape::Icon, Palette::White);
    image.icon = icon;
    return image;
}

engine::Text& Widgets::Label(engine::RectTransform& rect, std::string text, float fontSize, glm::vec4 color) {
    auto& label = rect.GetGameObject().AddComponent<engine::Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

}  // namespace game
