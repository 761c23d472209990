#pragma once

#include "engine/scene/World.h"
#include "game/hud/joystick/Joystick.h"

namespace engine {
class Image;
}

namespace game {

// The joystick's objects, as the hole scene shows them: a touch area stretched over the parent rectangle (a
// transparent raycast-target image, so keep the joystick an early sibling and the HUD's buttons above it), a
// translucent base ring with a faint disc, and a solid pastel knob with a rim.
struct JoystickParts {
    engine::GameObject& touchArea;
    engine::RectTransform& background;
    engine::RectTransform& handle;
    engine::Image& backgroundImage;
    engine::Image& handleImage;
};

class JoystickLook {
public:
    static constexpr float BaseDiameter = 340.0f;     // reference units
    static constexpr float KnobDiameter = 150.0f;     // reference units
    static constexpr float RingThickness = 12.0f;     // reference units
    static constexpr float RimThickness = 9.0f;       // reference units
    static constexpr glm::vec2 HomeAnchor{0.5f, 0.2f};  // where a fixed base sits, in the parent's rectangle

    // Reference units from the base's centre to the farthest edge of base or knob, the knob pushed all the way.
    static constexpr float Reach(float handleRange) {
        const float knobEdge = BaseDiameter * 0.5f * handleRange + KnobDiameter * 0.5f;
        return knobEdge > BaseDiameter * 0.5f ? knobEdge : BaseDiameter * 0.5f;
    }

    // Builds the objects under parent (a rectangle inside a canvas).
    static JoystickParts Build(engine::World& world, engine::Transform& parent);

    // Builds the objects and adds the joystick variant T to the touch area, wired to base and knob.
    template <class T>
    static T& Add(engine::World& world, engine::Transform& parent) {
        engine::World::Batch batch(world);
        const JoystickParts parts = Build(world, parent);
        T& joystick = parts.touchArea.AddComponent<T>();
        joystick.background = &parts.background;
        joystick.handle = &parts.handle;
        return joystick;
    }
};

}  // namespace game
