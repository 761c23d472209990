#pragma once

#include "game/hud/joystick/Joystick.h"

namespace game {

// The base stays where the scene placed it; only the knob follows the finger.
class FixedJoystick : public Joystick {};

}  // namespace game
