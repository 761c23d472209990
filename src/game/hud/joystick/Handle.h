#pragma once

#include "engine/scene/Component.h"

namespace game {

// Moves its object along a figure eight, (cos t * XMultiplier, sin 2t * YMultiplier / 2), 200 units wide and
// 150 high, once every pi seconds, starting at its right end: the finger of the joystick hint.
class Handle : public engine::Component {
public:
    static constexpr float TimeMultiplier = 2.0f;  // phase advance per second
    static constexpr float YMultiplier = 150.0f;   // local units
    static constexpr float XMultiplier = 100.0f;   // local units

protected:
    void Update(float seconds) override;

private:
    float time = 0.0f;
};

}  // namespace game
