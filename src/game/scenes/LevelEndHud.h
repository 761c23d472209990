#pragma once

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace game {

class Joystick;

// The hole HUD's level-end part, built under the HUD canvas's root after the joystick: the money counter
// (top left) with its coin, the reset button (top right), the end banner, the coin layer on top of them all,
// and the joystick's visibility switch. The money counter and the coin layer find the scene's MoneySystem and
// HoleMovement on create, so build this inside the same batch as the rest of the scene.
void BuildLevelEndHud(engine::World& world, engine::Transform& hudRoot, Joystick& joystick);

}  // namespace game
