#pragma once

#include "engine/scene/Component.h"

namespace game {

// Closes the makeover room's pit once the room is complete (MakeoverBackendEvents.RoomFinished, subscribed on
// enable): nothing more rises out of it, so the finished room shows its whole floor. The pit shrinks into
// the floor with a little overshoot; the object it sits on keeps its place (MakeoverHole has read it).
class PitClose : public engine::Component {
public:
    static constexpr float CloseTime = 0.45f;  // seconds
    static constexpr float Delay = 0.3f;       // seconds after the room's completion, as its confetti flies

protected:
    void OnEnable() override;

private:
    void Close();
};

}  // namespace game
