#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace game {

class RoomLook;

// Chooses the hole camera's view inside its rig from the screen's shape and the room being played. The rig
// still follows the hole and grows with it; this only sets the camera's place in the rig, its tilt and its
// field of view, on start and again whenever the screen's size or the room changes:
// - a screen narrower than the reference portrait widens the vertical field of view until the width seen is the
//   reference's, so a tall phone loses nothing at the sides;
// - the camera backs off along the offset (never closer than the reference portrait would put it) and tilts so
//   that, seen from the level's start, the top of the far wall sits at the screen's top edge: the level opens
//   with its far items in view and no band of sky over the wall, and a taller screen shows more floor round the
//   hole instead;
// - each frame after that it tilts further down when the wall's top would come below the top edge, as the hole
//   nears the far wall or the rig backs off with a grown hole, so the frame does not fill with sky; but never
//   so far that the hole rises above the screen's middle.
class HoleCameraView : public engine::Component {
public:
    static constexpr glm::vec3 Offset{0.0f, 13.0f, -10.0f};   // from the hole at distance 1, inside the rig
    static constexpr float ReferencePitchDegrees = 45.0f;     // the reference portrait's tilt below level
    static constexpr float ReferenceFieldOfView = 50.0f;      // degrees, vertical, at the reference aspect
    static constexpr float ReferenceAspect = 9.0f / 16.0f;    // width over height
    static constexpr float WallClearance = 0.3f;              // world units of backdrop kept over the far wall
    static constexpr float MinDistance = 0.85f;               // bounds on the offset's scale
    static constexpr float MaxDistance = 1.5f;

    explicit HoleCameraView(engine::Camera& camera) : camera(camera) {}

protected:
    void OnStart() override;
    void Update(float seconds) override;

private:
    float FarWall() const;
    void Frame();
    void FollowWall();

    engine::Camera& camera;
    const RoomLook* room = nullptr;
    glm::ivec2 framedSize{0};
    float framedWall = 0.0f;
    float startPitch = 0.0f;  // radians below level, chosen by Frame
};

}  // namespace game
