#pragma once

namespace engine {

class World;

// A service that the World drives at fixed points of its frame (physics, tweens, input, rendering).
// The frame order, written down once in World::Step:
//   1. FrameStart      every system, in the order added: poll input, deliver UI press, drag and release;
//   2. fixed steps     while the accumulator holds a 50 Hz step: pending OnStarts, every component's
//                      PhysicsStep, then every system's FixedStep (the physics world steps and reports triggers);
//   3. frame           pending OnStarts, every component's Update, then every system's LateUpdate (tweens);
//   4. end of frame    destroys, then a queued scene load (SceneUnloading runs before the old objects go);
//   5. Render          every system, in the order added.
// Systems run on the main thread and may touch any object.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void FrameStart(World& /*world*/) {}
    virtual void FixedStep(World& /*world*/, float /*seconds*/) {}
    virtual void LateUpdate(World& /*world*/, float /*seconds*/) {}
    virtual void SceneUnloading(World& /*world*/) {}
    virtual void Render(World& /*world*/) {}
};

}  // namespace engine
