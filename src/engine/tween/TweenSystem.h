#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/scene/WorldSystem.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenState.h"

namespace engine {

class GameObject;

// Runs every tween and delayed call of a World. Game code starts them through Tween (Tween.h); this system
// only needs to be added to the World once (App adds it after Input).
//
// When things happen:
//   - LateUpdate advances every running tween by the frame's scaled seconds (a time scale of 0 pauses them),
//     in the order they were started, after every component's Update. A tween started during Update makes
//     its first step in the same frame; one started from a tween callback makes it in the next frame.
//   - Each step: an object-bound tween whose object has been destroyed stops silently (no callback); a
//     position or scale tween reads its start value on its first step; the new value is written, then the
//     update callback runs, then, when the end is reached, the tween finishes and its completion runs.
//   - SceneUnloading cancels everything, persistent objects included, so nothing started in one scene
//     fires in the next.
// Callbacks may start tweens (also on the same object), cancel any tween or all of them, destroy objects and
// queue scene loads: cancelled tweens are only marked and are removed after the update pass.
class TweenSystem : public WorldSystem {
public:
    TweenHandle Start(TweenState state);
    // Stops every tween and delayed call bound to the object, without completion.
    void Cancel(const GameObject& object);
    void CancelAll();
    std::size_t RunningCount() const;

    void LateUpdate(World& world, float seconds) override;
    void SceneUnloading(World& world) override;

private:
    static void Advance(TweenState& tween, float seconds);
    static glm::vec3 Read(const TweenState& tween, const GameObject& object);
    static void Write(TweenState& tween, GameObject& object, glm::vec3 value);
    void RemoveFinishedUnlessUpdating();

    std::vector<std::shared_ptr<TweenState>> tweens;  // start order
    bool updating = false;
};

}  // namespace engine
