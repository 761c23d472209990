/*
 * Shrinks its own object to nothing, a short delay after the room-finished event.
 */
#include "game/makeover/PitClose.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/MakeoverBackendEvents.h"

namespace game {

void PitClose::OnEnable() {
    subscriptions.Add(MakeoverBackendEvents::OnRoomFinished, this, &PitClose::Close);
}

void PitClose::Close() {
    engine::Tween::DelayedCall(GetGameObject(), Delay, [this] {
        // InBack swells the pit slightly beyond its size before shrinking it.
        engine::Tween::Scale(GetGameObject(), glm::vec3(0.0f), CloseTime).SetEase(engine::Ease::InBack);
    });
}

}  // namespace game
