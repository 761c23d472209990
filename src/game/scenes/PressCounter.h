#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// Proves a button on screen: every click writes "PRESSED n" into the label and pulses the button's object
// (its local scale swells and settles). Sits on the button's own object, so the click action it adds on create
// never outlives it. The pulse writes the Transform's scale; the button's held squeeze is applied on top of it.
class PressCounter : public engine::Component {
public:
    static constexpr float PulseSeconds = 0.28f;  // seconds of one pulse, swell and settle
    static constexpr float PulseScale = 1.12f;    // peak scale of the pulse, > 1

    PressCounter(engine::Button& button, engine::Text& label) : button(&button), label(&label) {}

    int Presses() const { return presses; }

protected:
    void OnCreate() override;
    void Update(float seconds) override;

private:
    void CountPress();

    engine::Button* button;
    engine::Text* label;
    int presses = 0;
    float pulseTime = PulseSeconds;  // seconds into the current pulse; PulseSeconds or more: at rest
};

}  // namespace game
