#pragma once

namespace engine {
class World;
}

namespace game {

struct RoomLayout;

// Builds the makeover scene: the room of assets/room.json with its furniture targets (MakeoverRoomBuilder.h),
// the interface canvas (MakeoverHud.h), the level end (SceneEndSystem), the confetti, the sounds and
// vibrations (FeedbackBuilder.h) and the curtain, whose scene finish loads the hole scene for the saved level.
// The interstitial of the persistent object shows on its own when this scene has loaded. Entered with no hole
// level behind it, the scene takes the saved level first (MakeoverEntry), before any component reads the
// tallies.
void BuildMakeoverScene(engine::World& world);
// The same scene with the given room instead of the one in assets/.
void BuildMakeoverScene(engine::World& world, const RoomLayout& room);

}  // namespace game
