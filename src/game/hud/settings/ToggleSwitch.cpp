/*
 * Shows a state through track colour and knob position: with knobTravel 20, x is 20 or -20.
 */
#include "game/hud/settings/ToggleSwitch.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

void ToggleSwitch::SetOn(bool on) {
    isOn = on;
    if (track) track->color = on ? onColor : offColor;
    if (knob) knob->SetAnchoredPosition({on ? knobTravel : -knobTravel, 0.0f});
}

}  // namespace game
