#pragma once

#include "engine/scene/Component.h"

namespace game {

// Turns the broken ring of an upgrade button's ad-loading look, so the wait reads as "on its way" rather
// than "broken". It only turns while its object is shown.
class AdWaitSpinner : public engine::Component {
public:
    static constexpr float DegreesPerSecond = -300.0f;  // clockwise

protected:
    void Update(float seconds) override;

private:
    float angleDegrees = 0.0f;
};

}  // namespace game
