#pragma once

#include <vector>

#include "game/scenes/MakeoverRoomBuilder.h"
#include "game/services/BannerStrip.h"

namespace engine {
class Canvas;
class World;
}  // namespace engine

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
    // SideTextLimit on a track is 1,000 reference units: just past the screen's edge for the widest line, so a
    // sliding line reaches the middle, and settles there, as soon as it can.
    static constexpr float BannerTrackScale = 1.25f;
    static constexpr float BannerHeight = 700.0f;  // reference units above the screen's centre: over the room
    static constexpr float PromptHeight = -620.0f;  // where the buttons were, below the room
    static constexpr float HintGap = 40.0f;        // reference units between the row's top and the hold hint
    static constexpr float HintHeight = 90.0f;     // reference units
    static constexpr float StartBandHeight = 300.0f;
    // Where the room stands: above the hold hint, in reference units from the screen's bottom edge.
    static constexpr float StageBottom =
        BannerStrip::Height + RowMargin + PanelSize * RowScale + HintGap + HintHeight;

    // The canvas it builds, whose reference units the stage is measured in.
    static engine::Canvas& Build(engine::World& world, const std::vector<MakeoverRoomBuilder::BuiltTarget>& targets);
};

}  // namespace game
