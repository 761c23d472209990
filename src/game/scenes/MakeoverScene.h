#pragma once

#include "game/content/RoomLayout.h"

namespace engine {
class World;
}

namespace game {

// Builds the makeover scene: the room of assets/room.json with its furniture targets (MakeoverRoomBuilder.h),
// the interface canvas (MakeoverHud.h), the level end (SceneEndSystem), the confetti, the sounds and
// vibrations (FeedbackBuilder.h) and the curtain, whose scene finish loads the hole scene for the saved
// level. The interstitial of the persistent object shows on its own when this scene has loaded. Entered with
// no hole level behind it, the scene takes the saved level first (MakeoverEntry), before any component reads
// the tallies.
void BuildMakeoverScene(engine::World& world);
// The same scene with the given room instead of the one in assets/.
void BuildMakeoverScene(engine::World& world, const RoomLayout& room);
// A room that could not be loaded (null) gives the plain room: nothing to build, so the scene ends at once
// and leads on to the next hole level.
void BuildMakeoverScene(engine::World& world, const RoomLayout* room);

}  // namespace game
