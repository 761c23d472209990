/*
 * Each update recomputes the lowest height allowed for the base's centre, then has LiftBase apply
 * it to the joystick immediately.
 */
#include "game/hud/joystick/JoystickClearance.h"

#include "game/hud/joystick/Joystick.h"
#include "game/hud/joystick/JoystickLook.h"
#include "game/services/BannerStrip.h"

namespace game {

void JoystickClearance::Update(float) {
    joystick.lowestBaseCentre =
        BannerStrip::Shown() ? BannerStrip::Height + JoystickLook::Reach(joystick.HandleRange()) : 0.0f;
    joystick.LiftBase();
}

}  // namespace game
