#pragma once

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace game {

// The hole scene's settings: a round gear button at the top right, under the reset button, and the panel it
// opens, with switches for sound, music and vibration. Built last on the HUD so that it lies in front of
// everything else, the panel's backdrop catching every press while it is open.
class SettingsHudBuilder {
public:
    static constexpr float ButtonSize = 120.0f;  // reference units, as the reset button above it
    static constexpr float EdgeMargin = 40.0f;   // reference units from the screen's edges
    static constexpr float Gap = 24.0f;          // reference units between the reset button and the gear

    static void Build(engine::World& world, engine::Transform& hudRoot);
};

}  // namespace game
