#pragma once

#include <string_view>

namespace game {

// Values shared by both playable scenes, compiled in.
class MyDataValues {
public:
    static constexpr int MaxLevel = 4;                  // authored levels in one cycle
    static constexpr float UITransitionTime = 0.35f;    // seconds of the common scale-in and scale-out
    static constexpr float SideTextLimit = 800.0f;      // UI units off centre where a side text waits
    static constexpr float SideTextMoveTime = 0.6f;     // seconds of one slide of a side text
    static constexpr float SideTextDisplayTime = 0.5f;  // seconds a side text rests in the centre
    static constexpr float sideTextBackgroundTransitionTime = 0.25f;  // seconds the side-text band grows
    static constexpr std::string_view HoleSceneName = "Hole";
    static constexpr std::string_view MakeoverSceneName = "Makeover";
};

}  // namespace game
