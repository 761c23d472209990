#pragma once

#include "engine/scene/Component.h"

namespace game {

class Joystick;

// Keeps the joystick's base high enough that neither it nor its knob, pushed all the way, reaches into the
// banner strip while a banner is shown there, also when the banner comes up with the finger already down; with
// no banner on screen the base goes wherever the finger does.
class JoystickClearance : public engine::Component {
public:
    explicit JoystickClearance(Joystick& joystick) : joystick(joystick) {}

protected:
    void Update(float seconds) override;

private:
    Joystick& joystick;
};

}  // namespace game
