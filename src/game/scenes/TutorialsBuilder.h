#pragma once

#include "engine/scene/World.h"

namespace game {

// The hole scene's tutorials, each placed in the HUD's drawing (and touch) order where it must lie:
//   BuildShopOverlay     the upgrade nudge's overlay: after the joystick, before the upgrade buttons, so it
//                        covers the joystick and never the buttons;
//   BuildJoystickHint    the first level's hint, a finger tracing a figure eight over a ghost of the stick
//                        above the banner strip; it takes no touches;
//   BuildWalkThrough     the second level's dark layer and one pointing hand per upgrade button; after the
//                        buttons, which it finds among the HUD's children;
//   BuildCollectPopUp    the first level's pop-up over its dark layer; last, above everything.
class TutorialsBuilder {
public:
    static void BuildShopOverlay(engine::World& world, engine::Transform& hud);
    static void BuildJoystickHint(engine::World& world, engine::Transform& hud);
    static void BuildWalkThrough(engine::World& world, engine::Transform& hud);
    static void BuildCollectPopUp(engine::World& world, engine::Transform& hud);
};

}  // namespace game
