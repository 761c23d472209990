#pragma once

namespace game {

// Values shared by both playable scenes: the length of the level cycle, the timings of the common UI
// transitions and the scene names. Compiled in and read-only.
class MyDataValues {
public:
    // Authored levels in one cycle; the makeover room is complete at applied level MaxLevel.
    static constexpr int MaxLevel = 4;
    static constexpr float UITransitionTime = 0.35f;    // seconds of the common scale-in and scale-out tweens
    static constexpr float SideTextLimit = 800.0f;      // UI units off centre where a side text waits, >= 0
    static constexpr float SideTextMoveTime = 0.6f;     // seconds of one slide of a side text
    static constexpr float SideTextDisplayTime = 0.5f;  // seconds a side text rests in the centre
    static constexpr float sideTextBackgroundTransitionTime = 0.25f;  // seconds the band behind grows
    static constexpr const char* HoleSceneName = "Hole";
    static constexpr const char* MakeoverSceneName = "Makeover";
};

}  // namespace game
