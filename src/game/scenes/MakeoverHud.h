#pragma once

#include <vector>

#include "game/scenes/MakeoverRoomBuilder.h"

namespace engine {
class World;
}

namespace game {

// The makeover scene's interface canvas: the row of size panels over the banner strip (ButtonLayout), one
// hold-to-fire button per furniture target under its size's panel (FurnitureButton), the grey-outs and ticks
// (GrayOut, Tick), the two hints (HoldText, MakeoverHand) and the three banners (SceneStart, SceneEnd,
// RoomComplete). The banners' lines ride on tracks scaled so that SideTextLimit puts them off screen.
class MakeoverHud {
public:
    static constexpr float RowScale = 1.6f;       // the row's units are the panels' spacing; this makes them thumb-sized
    static constexpr float PanelSize = 130.0f;    // row units, one button
    static constexpr float RowMargin = 70.0f;     // reference units between the banner strip and the row
    static constexpr float BannerTrackScale = 1.75f;
    static constexpr float BannerHeight = 700.0f;  // reference units above the screen's centre: over the room
    static constexpr float PromptHeight = -620.0f;  // where the buttons were, below the room

    static void Build(engine::World& world, const std::vector<MakeoverRoomBuilder::BuiltTarget>& targets);
};

}  // namespace game
