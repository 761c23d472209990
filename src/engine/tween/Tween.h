#pragma once

#include <functional>
#include <glm/vec3.hpp>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class GameObject;
class World;

// The game's way to start and stop tweens and delayed calls. Each call finds the TweenSystem of the object's
// World; a World without one logs "No TweenSystem in the world: tweens and delayed calls are skipped" once
// and the call does nothing (the returned handle is inert). See TweenSystem.h for when tweens advance and
// what callbacks may do.
//
// Tweens bound to an object stop silently once it is destroyed and are stopped by Cancel(object). Position
// and scale tweens start from the value the object has at their first update; linear unless SetEase says
// otherwise. Per-axis moves write only their axis, so an X and a Y move can run on one object together.
//   Tween::Scale(panel, glm::vec3(0.0f), MyDataValues::UITransitionTime).SetEase(Ease::InBack)
//       .OnComplete([this] { GetGameObject().SetActive(false); });
class Tween {
public:
    // Interpolates from -> to over the seconds, handing each value to onValue.
    static TweenHandle Value(GameObject& object, float from, float to, float seconds,
                             std::function<void(float)> onValue);

    static TweenHandle Move(GameObject& object, glm::vec3 worldPosition, float seconds);
    static TweenHandle MoveX(GameObject& object, float worldX, float seconds);
    static TweenHandle MoveY(GameObject& object, float worldY, float seconds);
    static TweenHandle MoveZ(GameObject& object, float worldZ, float seconds);
    static TweenHandle MoveLocal(GameObject& object, glm::vec3 localPosition, float seconds);
    static TweenHandle MoveLocalX(GameObject& object, float localX, float seconds);
    static TweenHandle MoveLocalY(GameObject& object, float localY, float seconds);
    static TweenHandle MoveLocalZ(GameObject& object, float localZ, float seconds);

    static TweenHandle Scale(GameObject& object, glm::vec3 localScale, float seconds);

    // Runs the call once after the seconds of game time. The object-bound form is the one to use from a
    // component: it never fires once the object is destroyed, and Cancel(object) stops it.
    static TweenHandle DelayedCall(GameObject& object, float seconds, std::function<void()> call);
    static TweenHandle DelayedCall(World& world, float seconds, std::function<void()> call);

    // Stops the object's tweens and delayed calls where they are, without completion.
    static void Cancel(GameObject& object);
    static void CancelAll(World& world);
};

}  // namespace engine
