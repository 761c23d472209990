#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

// The countdown display: a cream pill with a clock inside a ring that empties and turns from green to red,
// and an outlined minutes:seconds label. It stands just beyond the hole's far rim on a world-space canvas
// under the hole, tilted to face the camera rig's camera, and TimerUI scales it by rig over hole so it keeps
// its on-screen size as both grow. TimerUI finds the scene's TimerSystem on create, so build this inside the
// same batch as the rest of the scene.
class TimerDisplayBuilder {
public:
    // Returns the display's canvas object.
    static engine::GameObject& Build(engine::World& world, engine::GameObject& hole, engine::GameObject& cameraRig);
};

}  // namespace game
