#pragma once

#include "engine/scene/Component.h"

namespace game {

// The tick over a size panel whose every item was collected. Created at scale 0; each time it is enabled it
// pops in (UITransitionTime, out-cubic), stays WaitTime, pops out (in-cubic) and deactivates its object.
class Tick : public engine::Component {
public:
    static inline float WaitTime = 0.25f;  // seconds at full size

protected:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace game
