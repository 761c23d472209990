/*
 * Assembles the joystick as a tree: the base ring hangs under the touch area, the disc and the
 * knob under the base, and the rim under the knob. Moving the base therefore carries everything
 * visible, while moving the knob carries only its rim.
 */
#include "game/hud/joystick/JoystickLook.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

engine::RectTransform& AddRect(engine::GameObject& object, glm::vec2 size) {
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(size);
    return rect;
}

engine::Image& AddImage(engine::GameObject& object, engine::ImageShape shape, glm::vec4 color) {
    auto& image = object.AddComponent<engine::Image>();
    image.shape = shape;
    image.color = color;
    // Off by default, so the visible parts don't take the pointer; Build turns it on for the touch
    // area alone.
    image.raycastTarget = false;
    return image;
}

}  // namespace

JoystickParts JoystickLook::Build(engine::World& world, engine::Transform& parent) {
    engine::World::Batch batch(world);
    engine::GameObject& area = world.CreateObject("Joystick", &parent);
    AddRect(area, glm::vec2(0.0f)).Stretch();
    auto& touch = AddImage(area, engine::ImageShape::Rectangle, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
    touch.raycastTarget = true;

    engine::GameObject& base = world.CreateObject("Background", &area.GetTransform());
    auto& baseRect = AddRect(base, glm::vec2(BaseDiameter));
    baseRect.SetAnchors(HomeAnchor);
    auto& ring = AddImage(base, engine::ImageShape::Ring, {1.0f, 1.0f, 1.0f, 0.6f});
    ring.ringThickness = RingThickness;

    engine::GameObject& disc = world.CreateObject("BaseDisc", &base.GetTransform());
    // The ring's thickness comes off on both sides, 340 - 2 * 12 = 316, which keeps the disc from
    // doubling up with the translucent ring.
    AddRect(disc, glm::vec2(BaseDiameter - 2.0f * RingThickness));
    AddImage(disc, engine::ImageShape::Circle, {1.0f, 1.0f, 1.0f, 0.16f});

    engine::GameObject& knob = world.CreateObject("Handle", &base.GetTransform());
    auto& knobRect = AddRect(knob, glm::vec2(KnobDiameter));
    auto& knobImage = AddImage(knob, engine::ImageShape::Circle, {1.0f, 0.97f, 0.99f, 1.0f});

    engine::GameObject& rim = world.CreateObject("HandleRim", &knob.GetTransform());
    // Same diameter as the knob, so the rim lies along its edge rather than around it.
    AddRect(rim, glm::vec2(KnobDiameter));
    auto& rimImage = AddImage(rim, engine::ImageShape::Ring, {0.98f, 0.62f, 0.74f, 1.0f});
    rimImage.ringThickness = RimThickness;

    return {area, baseRect, knobRect, ring, knobImage};
}

}  // namespace game
