#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace dev {

// Proves a button on screen: every click writes "PRESSED n" into the label and pulses the button's object
// with two scale tweens (swell to PulseScale, settle back to 1); a click during a pulse restarts it. Sits on
// the button's own object, so the click action it adds on create never outlives it. The button's held squeeze
// is applied at draw time on top of the tweened scale.
class PressCounter : public engine::Component {
public:
    static constexpr float PulseSeconds = 0.28f;  // seconds of one pulse, swell and settle
    static constexpr float PulseScale = 1.12f;    // peak scale of the pulse, > 1

    PressCounter(engine::Button& button, engine::Text& label) : button(&button), label(&label) {}

    int Presses() const { return presses; }

protected:
    void OnCreate() override;

private:
    void CountPress();
    void Settle();

    engine::Button* button;
    engine::Text* label;
    int presses = 0;
};

}  // namespace dev
