#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace game {

// Chooses the hole camera's view inside its rig from the screen's shape: its place, its tilt and its field of
// view, on start and again whenever the screen's size changes. The rig follows the hole one for one and grows
// with it; the view inside it stays put, so the hole keeps its place on the screen wherever it goes:
// - a screen narrower than the reference portrait widens the vertical field of view until the width seen is the
//   reference's, so a tall phone loses nothing at the sides;
// - the camera tilts so that the hole sits in the lower part of the screen, just over the upgrade cards, and
//   most of the screen shows the floor ahead of it; the top edge of the view always points below level, so
//   with the room's walls taller than the camera (RoomWalls) every ray ends on the floor or a wall and no frame
//   shows the sky;
// - it stands back just far enough that the floor across the hole's row is HoleRowWidth wide, which the hole
//   at its base speed crosses in about two seconds: the hole reads as quick and the items near it as large. A
//   screen wider than the reference portrait (a tablet, a landscape window) keeps the reference's distance and
//   sees more across instead.
class HoleCameraView : public engine::Component {
public:
    static constexpr glm::vec3 Offset{0.0f, 13.0f, -10.0f};   // the camera's direction from the hole, in the rig
    static constexpr float ReferencePitchDegrees = 45.0f;     // the tilt below level the rig is built with
    static constexpr float ReferenceFieldOfView = 50.0f;      // degrees, vertical, at the reference aspect
    static constexpr float ReferenceAspect = 9.0f / 16.0f;    // width over height
    static constexpr float HoleHeight = 0.35f;                // the hole's centre, a share of the screen's height
    static constexpr float HoleRowWidth = 7.4f;               // world units of floor across the hole's row
    static constexpr float MinTopEdgeDegrees = 6.0f;          // below level, the view's top edge at least

    explicit HoleCameraView(engine::Camera& camera) : camera(camera) {}

protected:
    void OnStart() override;
    void Update(float seconds) override;

private:
    struct View {
        float distance;  // the offset's scale
        float pitch;     // radians below level
    };
    static View ViewFor(float aspect, float tangent);
    void Frame();

    engine::Camera& camera;
    glm::ivec2 framedSize{0};
};

}  // namespace game
