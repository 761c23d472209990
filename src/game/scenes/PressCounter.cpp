#include "game/scenes/PressCounter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

void PressCounter::OnCreate() { button->AddClickAction([this] { CountPress(); }); }

void PressCounter::CountPress() {
    ++presses;
    label->text = "PRESSED " + std::to_string(presses);
    pulseTime = 0.0f;
}

void PressCounter::Update(float seconds) {
    if (pulseTime >= PulseSeconds) return;
    pulseTime += seconds;
    const float progress = std::min(pulseTime / PulseSeconds, 1.0f);
    // The last frame of a pulse writes exactly 1: the sine of pi is not quite zero in floats.
    const float swell = progress < 1.0f ? (PulseScale - 1.0f) * std::sin(std::numbers::pi_v<float> * progress) : 0.0f;
    GetTransform().SetLocalScale(glm::vec3(1.0f + swell, 1.0f + swell, 1.0f));
}

}  // namespace game
