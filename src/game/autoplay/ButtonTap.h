#pragma once

#include <glm/vec2.hpp>

namespace engine {
class Input;
}

namespace game {

class UpgradesUIBase;

// One finger tap of the built-in player on an upgrade button: pressed, held for holdSeconds, released, and
// then a pause of lookSeconds before the player looks at the screen again.
class ButtonTap {
public:
    ButtonTap(float holdSeconds, float lookSeconds, float firstLookSeconds)
        : holdSeconds(holdSeconds), lookSeconds(lookSeconds), waitSeconds(firstLookSeconds) {}

    // Advances by a frame; true while a tap or the pause after it is still running.
    bool Busy(engine::Input& input, float seconds);
    void Tap(engine::Input& input, const UpgradesUIBase& button);

    // Where the button's centre is on the screen.
    static glm::vec2 ScreenCentre(const UpgradesUIBase& button);

private:
    float holdSeconds;
    float lookSeconds;
    float waitSeconds;
    bool pressing = false;
    glm::vec2 pressPoint{0.0f};
};

}  // namespace game
