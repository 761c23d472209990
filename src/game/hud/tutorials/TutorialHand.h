#pragma once

#include "engine/scene/Component.h"

namespace game {

// Makes a pointing hand pulse to ScaleAmount and back, ScaleTime each way (out-sine), while it is active. The
// scale is not reset on disable, so a hand shown again pulses on from where it stopped.
class TutorialHand : public engine::Component {
public:
    static constexpr float ScaleAmount = 1.15f;  // peak scale of the pulse
    static constexpr float ScaleTime = 0.7f;     // seconds of one half of the pulse

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
