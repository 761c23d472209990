#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace game {

// The built-in player's hands in the makeover scene. Through the same pointer input a person uses, it holds
// the first shown button whose size is not finished until it is (the button lets go of itself then), moves
// on to the next, and taps the screen once when the room-complete prompt waits for a tap. Like AutoPlayer it
// only looks at the screen: which buttons are shown, and where.
class MakeoverAutoPlayer : public engine::Component {
public:
    static constexpr float ShownScale = 0.99f;  // a size panel grown this far is on screen to be pressed

protected:
    void Update(float seconds) override;

private:
    void HoldNextButton();
    void TapToContinue();
    void Release();

    engine::ObjectRef held;  // the button being held
    bool pressing = false;
    bool tapped = false;  // the press of a tap has gone down; its release follows next frame
    glm::vec2 pressPoint{0.0f};
};

}  // namespace game
