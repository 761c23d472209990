#pragma once

#include <vector>

#include "engine/scene/World.h"
#include "game/hole/LayoutSystem.h"

namespace game {

// Builds the hole scene: floor with its two colliders and the 2D shapes it is cut from, the hole with its
// rim, pit, trigger, direction arrow and countdown display (TimerDisplayBuilder.h), the camera rig, the HUD
// canvas with the joystick, the upgrade buttons over it and the level-end HUD (LevelEndHud.h), the level's
// rule components, and the curtain (SceneCurtain.h), whose scene finish loads the makeover scene.
// SaveLoadSystem is created before every component whose start reads the loaded progress (HoleSize above
// all), because starts run in creation order.
// The level's items come from its chapter's files in assets/ (GameContent::LayoutFor).
void BuildHoleScene(engine::World& world);
// The same scene with the given layouts (index = applied level) instead of the ones in assets/.
void BuildHoleScene(engine::World& world, std::vector<engine::Template> layouts);
void BuildHoleScene(engine::World& world, LayoutSystem::LevelSource levels);

}  // namespace game
